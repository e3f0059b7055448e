#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The guests' bad behaviours. Init will start the bad-behaviour interval and subscribe to its events once bad
// behaviours exist; until then it has nothing to start.
class GuestBadBehaviourMgr {
public:
    static GuestBadBehaviourMgr& Instance() { return eng::SingletonInstance<GuestBadBehaviourMgr>(); }
    void Init() {}
};

}  // namespace game
