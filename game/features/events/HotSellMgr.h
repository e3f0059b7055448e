#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The hot-sell rush. Its running flag is what the main-page queue and the zones read; Init hands the flag to the
// main-page queue. The rush itself (cooldown, balloon) is still to come, so the flag stays false.
class HotSellMgr {
public:
    bool isInHotSell = false;

    static HotSellMgr& Instance() { return eng::SingletonInstance<HotSellMgr>(); }
    void Init();
};

}  // namespace game
