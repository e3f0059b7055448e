#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace eng {

// Lays runs of text out in lines: breaks at real line breaks and, with a width limit, between words (Latin) or
// between characters (CJK), and cuts a word that is wider than the limit by itself.
class TextLayout {
public:
    // Size in pixels of a single-line string at a pixel size.
    using Measure = std::function<Vector2(const std::string& utf8, int pixelSize)>;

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

    const std::vector<Line>& lines() const { return lines_; }
    float width() const { return width_; }
    float height() const { return height_; }

private:
    std::vector<Line> lines_;
    float width_ = 0;
    float height_ = 0;
};

}  // namespace eng
