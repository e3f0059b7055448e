#pragma once
#include <string>

namespace game {

class LanguageUtil {
public:
    // Logs "system language: " + the name; true for any Chinese variant. Chooses a new player's first language.
    static bool IsSystemChinese(const std::string& systemLanguage);
};

}  // namespace game
