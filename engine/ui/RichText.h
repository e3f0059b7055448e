#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace eng {

// A piece of text in one colour and size.
struct TextRun {
    std::string text;
    Color color;
    int size = 0;
    bool operator==(const TextRun&) const = default;
};

// Splits marked-up text into runs. Understands nested <color=#rrggbb> / <color=#rrggbbaa> ... </color> and
// <size=n> ... </size>; a tag it does not understand, or a closing tag that matches no open one, stays as text.
// Tags left open run to the end.
class RichText {
public:
    static std::vector<TextRun> Parse(const std::string& text, Color color, int size);
    // Runs without any markup handling.
    static std::vector<TextRun> Plain(const std::string& text, Color color, int size);
    // "#rrggbb" or "#rrggbbaa"; false for anything else.
    static bool ParseHexColor(const std::string& text, Color& out);
};

}  // namespace eng
