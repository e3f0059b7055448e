#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The guests' wishes that the player unlock or upgrade something. Until wishes exist none waits for a new guest.
class GuestGiveTipsUnlockMgr {
public:
    static GuestGiveTipsUnlockMgr& Instance() { return eng::SingletonInstance<GuestGiveTipsUnlockMgr>(); }
    void Init() {}
    bool HasWaitingTipsForGenGuest() const { return false; }
    void MoveWaitingTipsToGuestBehaviour() {}
};

}  // namespace game
