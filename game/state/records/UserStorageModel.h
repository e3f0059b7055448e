/*
 * Keeps the player's id, sound switches, ad counter and language as one record that a visitor
 * walks by name.
 */
#pragma once
#include <optional>
#include <string>

#include "game/core/localisation/LanguageEnum.h"

namespace game {

// The player's id and settings ("svr/user_data.json").
class UserStorageModel {
public:
    // Empty until an id is assigned, which differs from holding an empty string.
    std::optional<std::string> userId;
    bool isBgmOn = true;
    bool isSoundEffectOn = true;
    int seeAdTime = 0;
    LanguageEnum curLanguage = LanguageEnum::en;

    template <class V>
    void Reflect(V& v) {
        v("userId", userId);
        v("isBgmOn", isBgmOn);
        v("isSoundEffectOn", isSoundEffectOn);
        v("seeAdTime", seeAdTime);
        v("curLanguage", curLanguage);
    }
};

}  // namespace game
