#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The random activities guests may pick and the subset the unlocked zones and devices enable. The activity
// lists come with the guests' itineraries; until then Init has nothing to fill.
class GuestBehaviourMgr {
public:
    static GuestBehaviourMgr& Instance() { return eng::SingletonInstance<GuestBehaviourMgr>(); }
    void Init() {}
};

}  // namespace game
