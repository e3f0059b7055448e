/*
 * Counts time down by the amounts passed to ReduceTime, runs the completion when none is left,
 * then stops and leaves TimeMgr. A separate sum of elapsed time drives the per-second tick.
 */
#include "game/core/time/CountDownTimer.h"

#include <exception>

#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {

void CountDownTimer::Init(float time, Action callBack, Action perSecCallBack1) {
    curRestTime = time;
    totalRestTime = time;
    isRunning = true;
    accumulationPerSec = 0;
    completeCallBack = std::move(callBack);
    perSecCallBack = std::move(perSecCallBack1);
}

void CountDownTimer::ReduceTime(float ms) {
    if (!isRunning) return;
    curRestTime -= ms;
    if (curRestTime <= 0) {
        if (completeCallBack) DoCompleteCallBack();
        Stop();
    }
    accumulationPerSec += ms;
    // With 0.4 s frames the sum reaches 1.2 on the third, ticks and restarts from 0.
    if (accumulationPerSec > 1) {
        accumulationPerSec = 0;
        if (perSecCallBack) perSecCallBack();
        perSecEvent.Invoke();
    }
}

void CountDownTimer::DoCompleteCallBack() {
    try {
        // FinishImmediately comes here without checking for a completion, so a timer lacking one
        // logs this error.
        if (!completeCallBack) throw std::logic_error("count-down finished without a completion callback");
        completeCallBack();
    } catch (const std::exception& e) {
        LogUtil::LogErr(e.what());
    } catch (...) {
        LogUtil::LogErr("count-down completion threw a non-standard exception");
    }
}

void CountDownTimer::Stop() {
    // A completion may call Stop itself; the Stop that follows it then returns here.
    if (!isRunning) return;
    isRunning = false;
    RemoveFromTimeMgr();
    perSecEvent.RemoveAllListeners();
}

void CountDownTimer::RemoveFromTimeMgr() {
    if (TimeMgr::instance) TimeMgr::instance->RemoveCountDownTimer(this);
}

void CountDownTimer::FinishImmediately() {
    DoCompleteCallBack();
    Stop();
}

}  // namespace game
