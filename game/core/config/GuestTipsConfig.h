#pragma once
#include <string>

namespace game {

// What a guest says about a park object before and after the player unlocks or upgrades it.
class GuestTipsConfig {
public:
    int id = 0;
    std::string notUnlockWord;
    std::string unlockedWord;
    int guestId = 0;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("notUnlockWord", notUnlockWord);
        v("unlockedWord", unlockedWord);
        v("guestId", guestId);
    }
};

}  // namespace game
