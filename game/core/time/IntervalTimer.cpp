/*
 * Gathers elapsed time and fires the callback each time the sum passes the period, until paused or
 * stopped.
 */
#include "game/core/time/IntervalTimer.h"

#include "game/core/time/TimeMgr.h"

namespace game {

// Also re-arms a timer already in use: TimeMgr calls it on a kept one, which restarts the period.
void IntervalTimer::Init(float intervalDuration1, Action callBack) {
    isRunning = true;
    accumulationPerSec = 0;
    intervalCallBack = std::move(callBack);
    intervalDuration = intervalDuration1;
}

void IntervalTimer::ReduceTime(float ms) {
    if (!isRunning) return;
    accumulationPerSec += ms;
    if (accumulationPerSec > intervalDuration) {
        accumulationPerSec = 0;
        if (intervalCallBack) intervalCallBack();
    }
}

void IntervalTimer::Stop() {
    if (!isRunning) return;
    isRunning = false;
    RemoveFromTimeMgr();
}

void IntervalTimer::RemoveFromTimeMgr() {
    if (TimeMgr::instance) TimeMgr::instance->RemoveCountDownTimer(this);
}

}  // namespace game
