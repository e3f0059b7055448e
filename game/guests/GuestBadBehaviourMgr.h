#pragma once
#include "engine/core/Singleton.h"
#include "game/core/config/GuestBehaviorEnum.h"

namespace game {

class Guest;

// The guests' bad behaviours. Until bad behaviours exist none is waiting, every guest may do its entry, and an
// interrupted one needs no bookkeeping.
class GuestBadBehaviourMgr {
public:
    static GuestBadBehaviourMgr& Instance() { return eng::SingletonInstance<GuestBadBehaviourMgr>(); }
    void Init() {}
    GuestBehaviorEnum GetWaitingBadBehaviour() const { return GuestBehaviorEnum::None; }
    bool CanGuestDoBadBehaviour() const { return true; }
    void OnBadBehaviourInterrupt(Guest*) {}
};

}  // namespace game
