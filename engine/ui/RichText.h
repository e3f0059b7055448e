#pragma once
#include <cstddef>
#include <string>
#include <string_view>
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
    // The same runs written over the first entries of `out`, whose text buffers are reused; returns how many.
    // Entries past those are left for later use.
    static size_t ParseInto(std::string_view text, Color color, int size, std::vector<TextRun>& out);
    static size_t PlainInto(std::string_view text, Color color, int size, std::vector<TextRun>& out);
    // "#rrggbb" or "#rrggbbaa"; false for anything else.
    static bool ParseHexColor(std::string_view text, Color& out);
};

}  // namespace eng
