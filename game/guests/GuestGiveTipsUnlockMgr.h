#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The guests' wishes that the player unlock or upgrade something. Init will subscribe to its events and start the
// first count-down once wishes exist; until then it has nothing to start.
class GuestGiveTipsUnlockMgr {
public:
    static GuestGiveTipsUnlockMgr& Instance() { return eng::SingletonInstance<GuestGiveTipsUnlockMgr>(); }
    void Init() {}
};

}  // namespace game
