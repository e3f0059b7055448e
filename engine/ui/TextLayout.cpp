#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace eng {
namespace {

size_t Utf8Length(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// A unit that is never split across lines unless it alone is too wide: a word with its trailing spaces, or one
// wide character.
struct Token {
    std::string text;
    size_t run = 0;
    bool lineBreak = false;
};

std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    enum class State { None, Word, Spaces } state = State::None;
    std::vector<Token> tokens;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        for (size_t i = 0; i < s.size();) {
            size_t n = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
            std::string ch = s.substr(i, n);
            i += n;
            bool sameRun = !tokens.empty() && tokens.back().run == r;
            if (ch == "\n") {
                tokens.push_back({"", r, true});
                state = State::None;
            } else if (n >= 3) {
                tokens.push_back({ch, r, false});
                state = State::None;
            } else if (ch == " ") {
                if (state != State::None && sameRun) tokens.back().text += ch;
                else tokens.push_back({ch, r, false});
                state = State::Spaces;
            } else {
                if (state == State::Word && sameRun) tokens.back().text += ch;
                else tokens.push_back({ch, r, false});
                state = State::Word;
            }
        }
    }
    return tokens;
}

class Builder {
public:
    Builder(const std::vector<TextRun>& runs, float maxWidth, int baseSize, const TextLayout::Measure& measure)
        : runs_(runs), maxWidth_(maxWidth), baseSize_(baseSize), measure_(measure) {
        lines_.emplace_back();
    }

    std::vector<TextLayout::Line> Run() {
        for (const Token& token : Tokenize(runs_)) {
            if (token.lineBreak) {
                NewLine(token.run);
                continue;
            }
            const TextRun& run = runs_[token.run];
            float width = measure_(token.text, run.size).x;
            if (Wraps() && lines_.back().width > 0 && lines_.back().width + TrimmedWidth(token, width) > maxWidth_)
                NewLine(token.run);
            if (Wraps() && width > maxWidth_ && token.text.size() > 1)
                PlaceByCharacter(token);
            else
                Place(token.text, token.run, width);
        }
        for (auto& line : lines_)
            if (line.height == 0) line.height = LineHeight(baseSize_);
        return std::move(lines_);
    }

private:
    bool Wraps() const { return maxWidth_ > 0; }
    float LineHeight(int size) const { return measure_(" ", size).y; }

    // A word's trailing spaces may hang past the limit.
    float TrimmedWidth(const Token& token, float width) const {
        if (token.text.back() != ' ') return width;
        std::string trimmed = token.text.substr(0, token.text.find_last_not_of(' ') + 1);
        return trimmed.empty() ? 0 : measure_(trimmed, runs_[token.run].size).x;
    }

    void NewLine(size_t run) {
        if (lines_.back().height == 0) lines_.back().height = LineHeight(runs_[run].size);
        lines_.emplace_back();
    }

    void PlaceByCharacter(const Token& token) {
        const TextRun& run = runs_[token.run];
        for (size_t i = 0; i < token.text.size();) {
            size_t n = std::min(Utf8Length(static_cast<unsigned char>(token.text[i])), token.text.size() - i);
            std::string ch = token.text.substr(i, n);
            i += n;
            float width = measure_(ch, run.size).x;
            if (lines_.back().width > 0 && lines_.back().width + width > maxWidth_ && ch != " ") NewLine(token.run);
            Place(ch, token.run, width);
        }
    }

    void Place(const std::string& text, size_t runIndex, float width) {
        const TextRun& run = runs_[runIndex];
        auto& line = lines_.back();
        if (!line.pieces.empty() && line.pieces.back().color == run.color && line.pieces.back().size == run.size) {
            line.pieces.back().text += text;
            line.pieces.back().width += width;
        } else {
            line.pieces.push_back({text, run.color, run.size, line.width, width});
        }
        line.width += width;
        line.height = std::max(line.height, LineHeight(run.size));
    }

    const std::vector<TextRun>& runs_;
    float maxWidth_;
    int baseSize_;
    const TextLayout::Measure& measure_;
    std::vector<TextLayout::Line> lines_;
};

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing, int baseSize,
                             const Measure& measure) {
    TextLayout layout;
    layout.lines_ = Builder(runs, maxWidth, baseSize, measure).Run();
    float top = 0;
    for (size_t i = 0; i < layout.lines_.size(); ++i) {
        Line& line = layout.lines_[i];
        // Hanging spaces at the end of a wrapped line take no room.
        while (!line.pieces.empty() && !line.pieces.back().text.empty() && line.pieces.back().text.back() == ' ' &&
               i + 1 < layout.lines_.size()) {
            Piece& last = line.pieces.back();
            last.text.pop_back();
            float trimmed = last.text.empty() ? 0 : measure(last.text, last.size).x;
            line.width -= last.width - trimmed;
            last.width = trimmed;
            if (last.text.empty()) line.pieces.pop_back();
        }
        line.top = top;
        top += line.height * (i + 1 < layout.lines_.size() ? lineSpacing : 1.0f);
        layout.width_ = std::max(layout.width_, line.width);
    }
    layout.height_ = top;
    return layout;
}

}  // namespace eng
