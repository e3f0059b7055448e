#pragma once

#include "engine/core/SmallFunction.h"
#include "game/core/time/IReduceTime.h"

namespace game {

// A repeating callback: fires in the frame in which more than its period has gathered, at most once per frame,
// the excess dropped (steady 1/45 s frames fire a 1 s interval every 46 frames). A callback must not hold its own
// timer strongly.
class IntervalTimer : public IReduceTime {
public:
    using Action = eng::SmallFunction<void()>;

    // Arms the timer (running, nothing gathered) without registering it anywhere.
    void Init(float intervalDuration1, Action callBack);
    // Applies from the next comparison.
    void SetIntervalDuration(float duration) { intervalDuration = duration; }
    void ResetTime() { accumulationPerSec = 0; }
    bool IsRunning() const { return isRunning; }

    void ReduceTime(float ms) override;
    void Pause() { isRunning = false; }
    void Resume() { isRunning = true; }
    // Only a running timer stops and leaves the service; a paused one stays.
    void Stop();
    void RemoveFromTimeMgr();

private:
    bool isRunning = false;
    float accumulationPerSec = 0;
    Action intervalCallBack;
    float intervalDuration = 0;
};

}  // namespace game
