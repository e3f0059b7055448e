/*
 * Each frame runs the actions queued for the main thread, advances two lists of timers and drives
 * the tweens. One list runs on scaled time and halts at time scale 0, the other on unscaled time.
 * The lists share ownership of their timers until RemoveCountDownTimer takes them out; DelayDo
 * uses routines on this component instead.
 */
#include "game/core/time/TimeMgr.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/core/time/DelayUtil.h"
#include "game/core/util/LogUtil.h"

namespace game {

void TimeMgr::Awake() {
    instance = this;
    // Update drains the queue from now on; OnDestroy gives that job back.
    eng::Engine::SetGameDrainsMainThreadQueue(true);
}

void TimeMgr::OnDestroy() {
    // If a later instance has taken over, destroying this one must not clear its pointer or flag.
    if (instance != this) return;
    instance = nullptr;
    eng::Engine::SetGameDrainsMainThreadQueue(false);
}

void TimeMgr::Update() {
    // Drained first, so a timer registered by a queued action is already advanced in this frame.
    eng::MainThreadQueue::Drain();
    Advance(normalTimerlist, eng::Time::deltaTime);
    Advance(noPauseCountDownTimerList, eng::Time::unscaledDeltaTime);
    DriveTweens(eng::Time::deltaTime, eng::Time::unscaledDeltaTime);
}

void TimeMgr::Advance(const TimerList& list, float dt) {
    // Callbacks may add or remove timers, so the walk uses a copy. The copy also keeps a removed
    // timer alive until the walk ends, and timers added to this list meanwhile wait for the next
    // frame.
    walk.assign(list.begin(), list.end());
    // Goes from newest to oldest; testing before the decrement ends the unsigned index cleanly, so
    // size 3 visits 2, 1, 0 and size 0 visits nothing.
    for (size_t i = walk.size(); i-- > 0;)
        if (walk[i]->registered) walk[i]->ReduceTime(dt);
    walk.clear();
}

eng::RoutineHandle TimeMgr::DelayDo(float time, Action action) {
    // Only a warning: the routine still starts, and its wait makes no progress until the time
    // scale leaves 0.
    if (eng::Time::timeScale == 0) LogUtil::LogWarn("game is pause! should not invoke delay do by TimeMgr");
    return DelayUtil::DelayToDo(*this, time, std::move(action));
}

// Waits 0.1 scaled seconds, about six frames at 60 per second.
eng::RoutineHandle TimeMgr::NextFrameDo(Action action) { return DelayDo(0.1f, std::move(action)); }

void TimeMgr::StopDelayCor(eng::RoutineHandle handle) {
    if (handle) StopRoutine(handle);
}

std::shared_ptr<CountDownTimer> TimeMgr::DelayDoByTimer(float time, Action completeCallback, Action perSecCallBack) {
    auto timer = std::make_shared<CountDownTimer>();
    timer->Init(time, std::move(completeCallback), std::move(perSecCallBack));
    Register(normalTimerlist, timer);
    return timer;
}

std::shared_ptr<CountDownTimer> TimeMgr::DelayDoByTimerNoPause(float time, Action completeCallBack,
                                                               Action persecCallBack) {
    auto timer = std::make_shared<CountDownTimer>();
    timer->Init(time, std::move(completeCallBack), std::move(persecCallBack));
    Register(noPauseCountDownTimerList, timer);
    return timer;
}

// At 60 frames per second the second advance brings the sum to about 0.033 s and fires the action.
void TimeMgr::NextFrameDoNoPause(Action action) { DelayDoByTimerNoPause(0.032f, std::move(action), nullptr); }

std::shared_ptr<IntervalTimer> TimeMgr::IntervalByTimer(float intervalDuration, Action intervalCallBack) {
    auto timer = std::make_shared<IntervalTimer>();
    timer->Init(intervalDuration, std::move(intervalCallBack));
    Register(normalTimerlist, timer);
    return timer;
}

void TimeMgr::IntervalByTimer(const std::shared_ptr<IntervalTimer>& kept, float intervalDuration,
                              Action intervalCallBack) {
    if (!kept) return;
    kept->Init(intervalDuration, std::move(intervalCallBack));
    // A timer still in a list is only re-armed; a second entry would advance it twice per frame.
    if (!kept->registered) Register(normalTimerlist, kept);
}

void TimeMgr::Register(TimerList& list, std::shared_ptr<IReduceTime> timer) {
    timer->registered = true;
    list.push_back(std::move(timer));
}

void TimeMgr::RemoveCountDownTimer(const IReduceTime* timer) {
    auto same = [timer](const std::shared_ptr<IReduceTime>& t) { return t.get() == timer; };
    for (TimerList* list : {&normalTimerlist, &noPauseCountDownTimerList}) {
        auto it = std::find_if(list->begin(), list->end(), same);
        if (it == list->end()) continue;
        (*it)->registered = false;
        // The flag is cleared before this, because erasing may release the last reference. A walk
        // in progress sees the cleared flag and skips the timer.
        list->erase(it);
    }
}

void TimeMgr::HandleInMainThread(std::function<void()> action) {
    // The action runs when the queue is next drained, not inside this call.
    eng::MainThreadQueue::Post(std::move(action));
}

void TimeMgr::DriveTweens(float scaledDt, float unscaledDt) {
    eng::TweenManager::Update(scaledDt, unscaledDt);
}

}  // namespace game
