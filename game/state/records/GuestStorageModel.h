/*
 * Saves one guest kind's unlock state, level and experience; a default entry is locked at level 0
 * with no experience.
 */
#pragma once

namespace game {

class GuestStorageModel {
public:
    int id = 0;
    bool isUnlock = false;
    int level = 0;
    int guestExp = 0;

    GuestStorageModel() = default;
    GuestStorageModel(int id_, bool isUnlock_, int level_, int guestExp_)
        : id(id_), isUnlock(isUnlock_), level(level_), guestExp(guestExp_) {}

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("isUnlock", isUnlock);
        v("level", level);
        v("guestExp", guestExp);
    }
};

}  // namespace game
