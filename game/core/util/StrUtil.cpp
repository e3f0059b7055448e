/*
 * Fills numbered place holders and appends numbers to text. The replacing methods share Fill,
 * which copies the template from left to right and asks PlaceHolderAt at each character.
 */
#include "game/core/util/StrUtil.h"

#include <cctype>
#include <charconv>

namespace game {
namespace {

// The index inside "{...}" starting at str[open]: digits only, at most nine of them; npos when it is no place holder.
size_t PlaceHolderAt(std::string_view str, size_t open, size_t& close) {
    if (str[open] != '{') return std::string_view::npos;
    close = str.find('}', open + 1);
    // "{}" is refused, and so are ten or more digits: "{123456789}" has its braces exactly 10
    // apart. The limit keeps index from overflowing.
    if (close == std::string_view::npos || close == open + 1 || close - open > 10) return std::string_view::npos;
    size_t index = 0;
    for (size_t k = open + 1; k < close; ++k) {
        if (!std::isdigit(static_cast<unsigned char>(str[k]))) return std::string_view::npos;
        index = index * 10 + static_cast<size_t>(str[k] - '0');
    }
    return index;
}

template <class Values>
void Fill(std::string& out, std::string_view str, const Values& values) {
    out.reserve(out.size() + str.size());
    size_t i = 0;
    while (i < str.size()) {
        size_t close = 0;
        const size_t index = PlaceHolderAt(str, i, close);
        // npos is never below the size, so plain text and an index beyond the values both fall
        // through to be copied: "{0}/{1}" with the one value "5" gives "5/{1}".
        if (index < values.size()) {
            out += std::string_view(*(values.begin() + static_cast<std::ptrdiff_t>(index)));
            i = close + 1;
            continue;
        }
        out += str[i++];
    }
}

}  // namespace

std::string StrUtil::ReplacePlaceHolder(const std::string& str, const std::string& value) {
    return ReplacePlaceHolders(str, {value});
}

std::string StrUtil::ReplacePlaceHolders(const std::string& str, const std::vector<std::string>& values) {
    std::string out;
    Fill(out, str, values);
    return out;
}

// Neither str nor the values may view out's own text, because growing out can move it.
void StrUtil::AppendPlaceHolders(std::string& out, std::string_view str, std::initializer_list<std::string_view> values) {
    Fill(out, str, values);
}

void StrUtil::AppendInt(std::string& out, long long value) {
    // The longest 64-bit value takes 20 characters, sign included; to_chars writes no terminator,
    // so the length comes from result.ptr.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

}  // namespace game
