/*
 * Writes a value as log text by visiting its variant, with an overload for each kind. Numbers are
 * formatted in a stack buffer and appended from there, without a temporary string.
 */
#include "engine/bridge/JavaValue.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace eng {
namespace {

void AppendInteger(std::string& out, int64_t v) {
    // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of room
    // here.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, v);
    out.append(digits, written.ptr);
}

// As std::to_string writes them: fixed, six decimals.
void AppendFixed(std::string& out, double v) {
    char digits[400];  // the largest double has 309 digits before the point
    const int written = std::snprintf(digits, sizeof digits, "%f", v);
    // snprintf returns the length it wanted, or a negative number on error, which appends nothing.
    // The cap leaves out the terminating zero.
    if (written > 0) out.append(digits, std::min(static_cast<size_t>(written), sizeof digits - 1));
}

}  // namespace

std::string JavaValue::ToText() const {
    std::string text;
    AppendText(text);
    return text;
}

void JavaValue::AppendText(std::string& out) const {
    struct Writer {
        std::string& out;
        const std::string& text;
        void operator()(std::monostate) const { out.append("void"); }
        void operator()(bool v) const { out.append(v ? "true" : "false"); }
        void operator()(int v) const { AppendInteger(out, v); }
        void operator()(int64_t v) const { AppendInteger(out, v); }
        void operator()(float v) const { AppendFixed(out, v); }
        void operator()(double v) const { AppendFixed(out, v); }
        // The kind holds no characters itself, so Writer carries text_ along for this case.
        void operator()(StringKind) const { out.append(1, '"').append(text).append(1, '"'); }
    };
    std::visit(Writer{out, text_}, value_);
}

}  // namespace eng
