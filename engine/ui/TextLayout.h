#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

namespace eng {

// Lays runs of text out in lines: breaks at real line breaks and, with a width limit, between words (Latin) or
// between characters (CJK), and cuts a word that is wider than the limit by itself.
// A layout laid out again reuses its lines and pieces (and their text buffers), so once it has held a text as
// long as the new one, laying out builds nothing.
class TextLayout {
public:
    // Size in pixels of a single-line string at a pixel size.
    using Measure = std::function<Vector2(std::string_view utf8, int pixelSize)>;

    struct Piece {
        std::string text;
        Color color;
        int size = 0;
        float x = 0;
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
        // Distance from the top of the text block to the top of this line.
        float top = 0;
    };

    // maxWidth <= 0: no wrapping. lineSpacing scales the distance between lines.
    static TextLayout Build(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing, int baseSize,
                            const Measure& measure);
    // The same layout, written over this one.
    void Rebuild(std::span<const TextRun> runs, float maxWidth, float lineSpacing, int baseSize,
                 const Measure& measure);

    const std::vector<Line>& lines() const { return lines_; }
    float width() const { return width_; }
    float height() const { return height_; }

private:
    class Builder;

    // Moves the lines and their pieces to the spare lists.
    void Recycle();
    Line& AddLine();
    Piece& AddPiece(Line& line);
    // Drops the hanging spaces that end a wrapped line.
    void TrimHangingSpaces(Line& line, const Measure& measure);

    std::vector<Line> lines_;
    float width_ = 0;
    float height_ = 0;
    std::vector<Line> spareLines_;
    std::vector<Piece> sparePieces_;
};

}  // namespace eng
