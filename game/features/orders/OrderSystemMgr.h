#pragma once
#include <memory>

#include "game/core/util/SceneInstance.h"
#include "game/core/time/IntervalTimer.h"

namespace game {

// Connects the order board to time and to the park: unlocks it when the experience allows, regenerates it on the
// first start of each day, runs the once-a-second update of order states and replacements, raises the highest
// order quality as materials unlock and replaces ad orders when the day's ads are used up.
class OrderSystemMgr : public SceneInstance<OrderSystemMgr> {
public:
    void Init();
    void OnDestroy() override;

    void OnExpChanged();
    void OnSecUpdate();
    void OnUnlockMaterial(int materialId);
    void OnWatchAdTotalNumberTodayArrive();
    void OnCourierStart();

private:
    void StartSecUpdate();

    std::shared_ptr<IntervalTimer> _intervalTimer;
};

}  // namespace game
