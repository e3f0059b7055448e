#pragma once

namespace game {

class LanguageUtil {
public:
    // Logs "system language: " + the device language's name; true for any Chinese variant. Chooses a new player's
    // first language.
    static bool IsSystemChinese();
};

}  // namespace game
