/*
 * Turns marked-up text into runs of one colour and size in a single left-to-right pass. Recognised
 * tags push or remove styles on a stack, and other bytes join the current run or start a new one
 * when the style differs. Each stack entry holds a complete colour and size, so the top entry
 * alone decides how the next byte looks.
 */
#include "engine/ui/RichText.h"


namespace eng {
namespace {

enum class TagKind { Color, Size };

struct Style {
    TagKind kind;
    Color color;
    int size;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseSize(std::string_view text, int& out) {
    // Four digits at most keep the value within 9999, so the sum below cannot overflow. Signs and
    // zero are refused as well.
    if (text.empty() || text.size() > 4) return false;
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return out > 0;
}

// Writes runs over the entries of a kept list, counting them; its open tags go on a kept stack.
class Parser {
public:
    Parser(Color color, int size, std::vector<TextRun>& runs) : baseColor_(color), baseSize_(size), runs_(runs) {
        // The stack is shared by the parsers of a thread, so tags left open by the previous text
        // must be dropped here. For the same reason two parsers must not be interleaved on one
        // thread.
        stack_.clear();
    }

    size_t Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            // A '<' that starts no valid tag is kept as one plain character and scanning resumes
            // right after it. In "<<size=5>b" the first '<' gives the body "<size=5", which is
            // refused; the second gives "size=5", which is accepted.
            size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
            if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
            Append(text[i]);
            ++i;
        }
        return count_;
    }

private:
    Color CurrentColor() const { return stack_.empty() ? baseColor_ : stack_.back().color; }
    int CurrentSize() const { return stack_.empty() ? baseSize_ : stack_.back().size; }

    void Append(char piece) {
        Color color = CurrentColor();
        int size = CurrentSize();
        // Styles are compared by value, so a tag that changes nothing, such as a size equal to the
        // current one, does not split the run.
        if (count_ > 0 && runs_[count_ - 1].color == color && runs_[count_ - 1].size == size) {
            runs_[count_ - 1].text.push_back(piece);
            return;
        }
        // Entries left from an earlier text are overwritten before the list grows, which keeps
        // their string buffers in use.
        if (count_ == runs_.size()) runs_.emplace_back();
        TextRun& run = runs_[count_++];
        run.text.assign(1, piece);
        run.color = color;
        run.size = size;
    }

    bool Tag(std::string_view body) {
        if (body == "/color") return Close(TagKind::Color);
        if (body == "/size") return Close(TagKind::Size);
        if (body.starts_with("color=")) {
            Color color;
            if (!RichText::ParseHexColor(body.substr(6), color)) return false;
            stack_.push_back({TagKind::Color, color, CurrentSize()});
            return true;
        }
        if (body.starts_with("size=")) {
            int size = 0;
            if (!ParseSize(body.substr(5), size)) return false;
            stack_.push_back({TagKind::Size, CurrentColor(), size});
            return true;
        }
        return false;
    }

    // Closes the innermost open tag of this kind; styles opened inside it keep their own values.
    bool Close(TagKind kind) {
        for (size_t k = stack_.size(); k-- > 0;) {
            if (stack_[k].kind != kind) continue;
            stack_.erase(stack_.begin() + static_cast<long>(k));
            Restyle(k);
            return true;
        }
        return false;
    }

    // After removing entry k, entries above it inherit from the one below for the property they do not set.
    void Restyle(size_t k) {
        // Goes upward so that each entry reads a neighbour that is already corrected. With base
        // white 28, a red tag and then a size 40 tag stack red/28 and red/40; closing the colour
        // first leaves one entry, which becomes white/40.
        for (size_t j = k; j < stack_.size(); ++j) {
            Color below = j == 0 ? baseColor_ : stack_[j - 1].color;
            int belowSize = j == 0 ? baseSize_ : stack_[j - 1].size;
            if (stack_[j].kind == TagKind::Color) stack_[j].size = belowSize;
            else stack_[j].color = below;
        }
    }

    Color baseColor_;
    int baseSize_;
    std::vector<TextRun>& runs_;
    size_t count_ = 0;
    static thread_local std::vector<Style> stack_;
};

thread_local std::vector<Style> Parser::stack_;

}  // namespace

bool RichText::ParseHexColor(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Seven characters fill three channels and leave alpha at 1; nine fill all four. `out` is
    // written only once every digit has been read, so a failure leaves it untouched.
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        int hi = HexDigit(text[1 + c * 2]), lo = HexDigit(text[2 + c * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

size_t RichText::ParseInto(std::string_view text, Color color, int size, std::vector<TextRun>& out) {
    return Parser(color, size, out).Run(text);
}

size_t RichText::PlainInto(std::string_view text, Color color, int size, std::vector<TextRun>& out) {
    if (text.empty()) return 0;
    if (out.empty()) out.emplace_back();
    out[0].text.assign(text);
    out[0].color = color;
    out[0].size = size;
    return 1;
}

std::vector<TextRun> RichText::Parse(const std::string& text, Color color, int size) {
    std::vector<TextRun> runs;
    runs.resize(ParseInto(text, color, size, runs));
    return runs;
}

std::vector<TextRun> RichText::Plain(const std::string& text, Color color, int size) {
    std::vector<TextRun> runs;
    runs.resize(PlainInto(text, color, size, runs));
    return runs;
}

}  // namespace eng
