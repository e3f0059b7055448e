#include "game/core/util/LanguageUtil.h"

#include <string>

#include "engine/device/SystemLanguage.h"
#include "game/core/util/LogUtil.h"

namespace game {

// "ChineseSimplified", "ChineseTraditional" and "Chinese" all contain "Chinese".
bool LanguageUtil::IsSystemChinese() {
    std::string name = eng::SystemLanguage::Name();
    LogUtil::Log("system language: " + name);
    return name.find("Chinese") != std::string::npos;
}

}  // namespace game
