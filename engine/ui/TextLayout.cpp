/*
 * Breaks styled runs into lines of positioned pieces within a width. The text is cut into tokens,
 * the Builder places them greedily while measuring through the caller's function, and Rebuild then
 * trims spaces at line ends, stacks the lines and takes the total size. Lines and pieces of the
 * previous layout go to spare lists and are used again, so repeated rebuilds keep their buffers.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace eng {
namespace {

// Judges by the lead byte alone, without validating what follows. Callers cap the result to the
// bytes left, so a cut-off sequence at the end cannot read past the text.
size_t Utf8Length(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// A unit that is never split across lines unless it alone is too wide: a word with its trailing spaces, or one
// wide character. Its text is a stretch of its run's text.
struct Token {
    size_t run = 0;
    // Counted in bytes, not characters.
    size_t begin = 0;
    size_t length = 0;
    bool lineBreak = false;
};

// Into a kept list: tokens are made for every layout.
void Tokenize(std::span<const TextRun> runs, std::vector<Token>& tokens) {
    // Tells what the last token may still absorb: a word takes letters and then spaces, but after
    // a space only more spaces. "ab  cd" becomes "ab  " and "cd". Wide characters and line breaks
    // reset it, so nothing is joined to them.
    enum class State { None, Word, Spaces } state = State::None;
    tokens.clear();
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        for (size_t i = 0; i < s.size();) {
            const size_t n = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
            // A token points into one run's text and cannot span two. A word that changes colour
            // midway is therefore two tokens and may wrap at that point.
            const bool sameRun = !tokens.empty() && tokens.back().run == r;
            if (n == 1 && s[i] == '\n') {
                tokens.push_back({r, i, 0, true});
                state = State::None;
            } else if (n >= 3) {
                tokens.push_back({r, i, n, false});
                state = State::None;
            } else if (n == 1 && s[i] == ' ') {
                if (state != State::None && sameRun) tokens.back().length += n;
                else tokens.push_back({r, i, n, false});
                state = State::Spaces;
            } else {
                if (state == State::Word && sameRun) tokens.back().length += n;
                else tokens.push_back({r, i, n, false});
                state = State::Word;
            }
            i += n;
        }
    }
}

}  // namespace

class TextLayout::Builder {
public:
    Builder(TextLayout& layout, std::span<const TextRun> runs, float maxWidth, int baseSize,
            const TextLayout::Measure& measure)
        : layout_(layout), runs_(runs), maxWidth_(maxWidth), baseSize_(baseSize), measure_(measure) {
        // There must be a line before anything is placed, as Last() takes the back of the list. It
        // also gives an empty text one line.
        layout_.AddLine();
    }

    void Run() {
        static thread_local std::vector<Token> tokens;
        Tokenize(runs_, tokens);
        for (const Token& token : tokens) {
            if (token.lineBreak) {
                NewLine(token.run);
                continue;
            }
            const TextRun& run = runs_[token.run];
            const std::string_view text = TextOf(token);
            float width = measure_(text, run.size).x;
            // A token is never wrapped from a line that is still empty, since a new line would
            // offer no more room. With a limit of 100 and 70 used, a word 35 wide with its space
            // but 28 without it stays, as 98 fits.
            if (Wraps() && Last().width > 0 && Last().width + TrimmedWidth(text, run.size, width) > maxWidth_)
                NewLine(token.run);
            if (Wraps() && width > maxWidth_ && text.size() > 1)
                PlaceByCharacter(text, token.run);
            else
                Place(text, token.run, width);
        }
        // Only a last line without text can still lack a height here, such as after a final line
        // break; NewLine has seen to the others.
        for (auto& line : layout_.lines_)
            if (line.height == 0) line.height = LineHeight(baseSize_);
    }

private:
    bool Wraps() const { return maxWidth_ > 0; }
    float LineHeight(int size) const { return measure_(" ", size).y; }
    Line& Last() { return layout_.lines_.back(); }
    std::string_view TextOf(const Token& token) const {
        return std::string_view(runs_[token.run].text).substr(token.begin, token.length);
    }

    // A word's trailing spaces may hang past the limit.
    float TrimmedWidth(std::string_view text, int size, float width) const {
        // Needs a non-empty text, which holds for all tokens except line breaks, and those are
        // handled earlier. A token of spaces alone counts as zero wide.
        if (text.back() != ' ') return width;
        const std::string_view trimmed = text.substr(0, text.find_last_not_of(' ') + 1);
        return trimmed.empty() ? 0 : measure_(trimmed, size).x;
    }

    void NewLine(size_t run) {
        // A blank line gets its height from the run that caused the break.
        if (Last().height == 0) Last().height = LineHeight(runs_[run].size);
        layout_.AddLine();
    }

    void PlaceByCharacter(std::string_view text, size_t runIndex) {
        const TextRun& run = runs_[runIndex];
        for (size_t i = 0; i < text.size();) {
            size_t n = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
            const std::string_view ch = text.substr(i, n);
            i += n;
            float width = measure_(ch, run.size).x;
            // Spaces stay on the full line, to be trimmed later, and do not open the next one.
            if (Last().width > 0 && Last().width + width > maxWidth_ && ch != " ") NewLine(runIndex);
            Place(ch, runIndex, width);
        }
    }

    void Place(std::string_view text, size_t runIndex, float width) {
        const TextRun& run = runs_[runIndex];
        Line& line = Last();
        // Neighbours of the same style share a piece even across runs or tokens. Its width is the
        // sum of the parts as measured separately.
        if (!line.pieces.empty() && line.pieces.back().color == run.color && line.pieces.back().size == run.size) {
            line.pieces.back().text += text;
            line.pieces.back().width += width;
        } else {
            Piece& piece = layout_.AddPiece(line);
            piece.text.assign(text);
            piece.color = run.color;
            piece.size = run.size;
            piece.x = line.width;
            piece.width = width;
        }
        line.width += width;
        line.height = std::max(line.height, LineHeight(run.size));
    }

    TextLayout& layout_;
    std::span<const TextRun> runs_;
    float maxWidth_;
    int baseSize_;
    // Held by reference, so the function must outlive the Builder, which exists only during one
    // Rebuild.
    const TextLayout::Measure& measure_;
};

// Pieces are moved out before their line is stored, so a spare line has no pieces but keeps its
// list's capacity.
void TextLayout::Recycle() {
    for (Line& line : lines_) {
        for (Piece& piece : line.pieces) sparePieces_.push_back(std::move(piece));
        line.pieces.clear();
        spareLines_.push_back(std::move(line));
    }
    lines_.clear();
}

TextLayout::Line& TextLayout::AddLine() {
    if (spareLines_.empty()) return lines_.emplace_back();
    Line& line = lines_.emplace_back(std::move(spareLines_.back()));
    spareLines_.pop_back();
    line.width = line.height = line.top = 0;
    return line;
}

// A reused piece still has its old contents, so the caller must set its text, colour, size, x and
// width.
TextLayout::Piece& TextLayout::AddPiece(Line& line) {
    if (sparePieces_.empty()) return line.pieces.emplace_back();
    Piece& piece = line.pieces.emplace_back(std::move(sparePieces_.back()));
    sparePieces_.pop_back();
    return piece;
}

// Spaces are removed one at a time and the rest measured again. A piece that becomes empty goes to
// the spares and the trimming continues in the piece before it, which matters when the spaces have
// a style of their own.
void TextLayout::TrimHangingSpaces(Line& line, const Measure& measure) {
    while (!line.pieces.empty() && !line.pieces.back().text.empty() && line.pieces.back().text.back() == ' ') {
        Piece& last = line.pieces.back();
        last.text.pop_back();
        float trimmed = last.text.empty() ? 0 : measure(last.text, last.size).x;
        line.width -= last.width - trimmed;
        last.width = trimmed;
        if (!last.text.empty()) continue;
        sparePieces_.push_back(std::move(last));
        line.pieces.pop_back();
    }
}

void TextLayout::Rebuild(std::span<const TextRun> runs, float maxWidth, float lineSpacing, int baseSize,
                         const Measure& measure) {
    // Must come before the Builder, which adds its first line to whatever is in the list.
    Recycle();
    width_ = height_ = 0;
    Builder(*this, runs, maxWidth, baseSize, measure).Run();
    float top = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        const bool last = i + 1 == lines_.size();
        // The last line keeps its trailing spaces, so they count towards the width.
        if (!last) TrimHangingSpaces(line, measure);
        line.top = top;
        // Spacing scales the step between lines but not the last line's height: two lines of 20 at
        // spacing 1.5 give 30 + 20 = 50.
        top += line.height * (last ? 1.0f : lineSpacing);
        width_ = std::max(width_, line.width);
    }
    height_ = top;
}

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing, int baseSize,
                             const Measure& measure) {
    TextLayout layout;
    layout.Rebuild(runs, maxWidth, lineSpacing, baseSize, measure);
    return layout;
}

}  // namespace eng
