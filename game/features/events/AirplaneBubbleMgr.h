#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The airplane bubbles carried by guests. Init will start the cooldown (after the airplane tutorial) once the
// event exists.
class AirplaneBubbleMgr {
public:
    static AirplaneBubbleMgr& Instance() { return eng::SingletonInstance<AirplaneBubbleMgr>(); }
    void Init() {}
};

}  // namespace game
