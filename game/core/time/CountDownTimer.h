#pragma once

#include "engine/core/SmallFunction.h"
#include "game/core/events/EventTypes.h"
#include "game/core/time/IReduceTime.h"

namespace game {

// A count-down with a completion and an optional once-per-second callback. Handed out by TimeMgr; callers keep it
// to pause, resume, stop or lengthen it. A callback must not hold its own timer strongly.
class CountDownTimer : public IReduceTime {
public:
    using Action = eng::SmallFunction<void()>;

    // Arms the timer (running, full time, no accumulated second) without registering it anywhere.
    void Init(float time, Action callBack, Action perSecCallBack);

    float getCurRestTime() const { return curRestTime; }
    float getTotalRestTime() const { return totalRestTime; }
    void SetCurRestTime(float newCurRestTime) { curRestTime = newCurRestTime; }
    void ResetTime() { curRestTime = totalRestTime; }
    bool IsRunning() const { return isRunning; }
    PlainEvent& PerSecEvent() { return perSecEvent; }

    // Completes in the frame the time left first reaches 0 (the completion is guarded); the per-second tick runs
    // in every frame in which more than a second has gathered, the excess dropped.
    void ReduceTime(float ms) override;
    // Runs the completion; an exception is logged as an error and goes no further.
    void DoCompleteCallBack();
    void Pause() { isRunning = false; }
    void Resume() { isRunning = true; }
    // Only a running timer stops: it leaves the service and loses its per-second listeners. A paused one stays.
    void Stop();
    void RemoveFromTimeMgr();
    void Free() { RemoveFromTimeMgr(); }
    void FinishImmediately();

private:
    float curRestTime = 0;
    float totalRestTime = 0;
    bool isRunning = false;
    float accumulationPerSec = 0;
    PlainEvent perSecEvent;
    Action perSecCallBack;
    Action completeCallBack;
};

}  // namespace game
