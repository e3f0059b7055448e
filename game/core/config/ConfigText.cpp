/*
 * Cuts the compound texts of table cells into parts and converts between text and numbers. The
 * number readers accept a part only when all of it is used up, so blanks, trailing letters and
 * overflow give nothing rather than a partial number. GetConditionValueStr builds on Split and
 * ParseInt.
 */
#include "game/core/config/ConfigText.h"

#include <charconv>

namespace game {

// Empty parts are kept and there is at least one part: "" gives one empty part, "3," gives "3" and
// "".
std::vector<std::string> ConfigText::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::optional<int> ConfigText::ParseInt(std::string_view text) {
    int value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" yields 12 with ptr at the
    // "a"; the end check turns that into nothing.
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ConfigText::ParseDouble(std::string_view text) {
    double value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ConfigText::ShortestText(double value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// Not widened to the double overload: 0.1f would then print as 0.10000000149011612 instead of 0.1.
std::string ConfigText::ShortestText(float value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::optional<std::string> ConfigText::GetConditionValueStr(const std::vector<std::string>& conditions,
                                                            int conditionId) {
    for (const std::string& condition : conditions) {
        auto parts = Split(condition);
        // An unreadable id parses to an empty optional, which never equals an int, so that
        // condition is passed over.
        if (parts.size() == 2 && ParseInt(parts[0]) == conditionId) return parts[1];
    }
    return std::nullopt;
}

}  // namespace game
