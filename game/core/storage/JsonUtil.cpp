/*
 * Recognises a text that is just the JSON null.
 */
#include "game/core/storage/JsonUtil.h"

namespace game {

bool JsonUtil::IsNullText(std::string_view content) {
    constexpr std::string_view blanks = " \t\r\n";
    size_t begin = content.find_first_not_of(blanks);
    // Empty or all-blank text does not count as null.
    if (begin == std::string_view::npos) return false;
    size_t end = content.find_last_not_of(blanks);
    return content.substr(begin, end - begin + 1) == "null";
}

}  // namespace game
