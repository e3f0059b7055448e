#pragma once
#include <memory>

#include "game/core/time/IntervalTimer.h"

namespace game {

// The treasure hunt's park side: unlocks the hunt when experience allows, drives the recovery of free starts once
// a second (when the hunt was unlocked at start-up) and knows whether a run window is open.
class TreasureHuntMgr {
public:
    static TreasureHuntMgr& Instance();

    void Init();
    bool IsTreasureHuntRunning() const { return _isRunning; }
    void OnEverySec();
    void OnExpChanged();
    void OnTreasureHuntStartOrEnd(bool isStart) { _isRunning = isStart; }

private:
    std::shared_ptr<IntervalTimer> _timer;
    bool _isRunning = false;
};

}  // namespace game
