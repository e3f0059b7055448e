#pragma once
#include <string>
#include <vector>

namespace game {

class StrUtil {
public:
    // Every "{0}" replaced by `value`.
    static std::string ReplacePlaceHolder(const std::string& str, const std::string& value);
    // Every "{i}" replaced by values[i], in one pass: text coming from a value is never filled again.
    static std::string ReplacePlaceHolders(const std::string& str, const std::vector<std::string>& values);
};

}  // namespace game
