#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class StrUtil {
public:
    // Every "{0}" replaced by `value`.
    static std::string ReplacePlaceHolder(const std::string& str, const std::string& value);
    // Every "{i}" replaced by values[i], in one pass: text coming from a value is never filled again.
    static std::string ReplacePlaceHolders(const std::string& str, const std::vector<std::string>& values);
    // ReplacePlaceHolders appended to `out`, which keeps its room: nothing is allocated once `out` is big enough.
    static void AppendPlaceHolders(std::string& out, std::string_view str, std::initializer_list<std::string_view> values);
    // The decimal text of `value` appended to `out` (what std::to_string gives, without a string of its own).
    static void AppendInt(std::string& out, long long value);
};

}  // namespace game
