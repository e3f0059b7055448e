#include "game/core/util/StrUtil.h"

#include <cctype>

namespace game {

std::string StrUtil::ReplacePlaceHolder(const std::string& str, const std::string& value) {
    return ReplacePlaceHolders(str, {value});
}

std::string StrUtil::ReplacePlaceHolders(const std::string& str, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(str.size());
    size_t i = 0;
    while (i < str.size()) {
        size_t close = str[i] == '{' ? str.find('}', i + 1) : std::string::npos;
        if (close != std::string::npos && close > i + 1 && close - i <= 10) {
            bool digits = true;
            for (size_t k = i + 1; k < close; ++k) digits = digits && std::isdigit(static_cast<unsigned char>(str[k]));
            size_t index = digits ? std::stoul(str.substr(i + 1, close - i - 1)) : values.size();
            if (index < values.size()) {
                out += values[index];
                i = close + 1;
                continue;
            }
        }
        out += str[i++];
    }
    return out;
}

}  // namespace game
