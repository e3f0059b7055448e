#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The treasure-hunt mini game's park side. Init will start the recovery of free starts once the hunt exists.
class TreasureHuntMgr {
public:
    static TreasureHuntMgr& Instance() { return eng::SingletonInstance<TreasureHuntMgr>(); }
    void Init() {}
};

}  // namespace game
