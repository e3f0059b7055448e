#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The publicity bubbles carried by guests. Init will start the cooldown (after the bad-behaviour tutorial) once
// the event exists.
class PublicityBubbleMgr {
public:
    static PublicityBubbleMgr& Instance() { return eng::SingletonInstance<PublicityBubbleMgr>(); }
    void Init() {}
};

}  // namespace game
