#include "engine/ui/RichText.h"

#include <cstdlib>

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

bool ParseSize(const std::string& text, int& out) {
    if (text.empty() || text.size() > 4) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::atoi(text.c_str());
    return out > 0;
}

class Parser {
public:
    Parser(Color color, int size) : baseColor_(color), baseSize_(size) {}

    std::vector<TextRun> Run(const std::string& text) {
        size_t i = 0;
        while (i < text.size()) {
            size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
            if (close != std::string::npos && Tag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
            Append(text.substr(i, 1));
            ++i;
        }
        return std::move(runs_);
    }

private:
    Color CurrentColor() const { return stack_.empty() ? baseColor_ : stack_.back().color; }
    int CurrentSize() const { return stack_.empty() ? baseSize_ : stack_.back().size; }

    void Append(const std::string& piece) {
        Color color = CurrentColor();
        int size = CurrentSize();
        if (!runs_.empty() && runs_.back().color == color && runs_.back().size == size)
            runs_.back().text += piece;
        else
            runs_.push_back({piece, color, size});
    }

    bool Tag(const std::string& body) {
        if (body == "/color") return Close(TagKind::Color);
        if (body == "/size") return Close(TagKind::Size);
        if (body.rfind("color=", 0) == 0) {
            Color color;
            if (!RichText::ParseHexColor(body.substr(6), color)) return false;
            stack_.push_back({TagKind::Color, color, CurrentSize()});
            return true;
        }
        if (body.rfind("size=", 0) == 0) {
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
        for (size_t j = k; j < stack_.size(); ++j) {
            Color below = j == 0 ? baseColor_ : stack_[j - 1].color;
            int belowSize = j == 0 ? baseSize_ : stack_[j - 1].size;
            if (stack_[j].kind == TagKind::Color) stack_[j].size = belowSize;
            else stack_[j].color = below;
        }
    }

    Color baseColor_;
    int baseSize_;
    std::vector<Style> stack_;
    std::vector<TextRun> runs_;
};

}  // namespace

bool RichText::ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        int hi = HexDigit(text[1 + c * 2]), lo = HexDigit(text[2 + c * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::vector<TextRun> RichText::Parse(const std::string& text, Color color, int size) {
    return Parser(color, size).Run(text);
}

std::vector<TextRun> RichText::Plain(const std::string& text, Color color, int size) {
    if (text.empty()) return {};
    return {{text, color, size}};
}

}  // namespace eng
