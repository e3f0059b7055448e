#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The notification dots of the main page; Init has nothing to do, the dots refresh on their events.
class RedPointMgr {
public:
    static RedPointMgr& Instance() { return eng::SingletonInstance<RedPointMgr>(); }
    void Init() {}
};

}  // namespace game
