#include "game/core/util/LanguageUtil.h"

#include "game/core/util/LogUtil.h"

namespace game {

// "ChineseSimplified", "ChineseTraditional" and "Chinese" all contain "Chinese".
bool LanguageUtil::IsSystemChinese(const std::string& systemLanguage) {
    LogUtil::Log("system language: " + systemLanguage);
    return systemLanguage.find("Chinese") != std::string::npos;
}

}  // namespace game
