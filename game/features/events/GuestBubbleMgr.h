#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The dispatcher of the bubbles over guests. Init will follow each new guest once guests carry bubbles.
class GuestBubbleMgr {
public:
    static GuestBubbleMgr& Instance() { return eng::SingletonInstance<GuestBubbleMgr>(); }
    void Init() {}
};

}  // namespace game
