#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SmallFunction.h"
#include "game/core/time/CountDownTimer.h"
#include "game/core/time/IntervalTimer.h"

namespace game {

// The game's clock and main loop. Each frame: the hand-overs from other threads (all of them, in order), then the
// scaled timers, then the unscaled ones, then the tweens. An exception from an interval or a per-second callback
// ends that frame's walk (and the tween drive); the engine's guard logs it and the next frame starts normally.
class TimeMgr : public eng::Component {
public:
    using Action = eng::SmallFunction<void()>;

    static inline TimeMgr* instance = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Runs action after `time` seconds of scaled time, as a routine of this component; at time scale 0 it warns
    // and waits until time runs again.
    eng::RoutineHandle DelayDo(float time, Action action);
    // 0.1 s of scaled time, not one frame.
    eng::RoutineHandle NextFrameDo(Action action);
    void StopDelayCor(eng::RoutineHandle handle);

    std::shared_ptr<CountDownTimer> DelayDoByTimer(float time, Action completeCallback, Action perSecCallBack);
    std::shared_ptr<CountDownTimer> DelayDoByTimerNoPause(float time, Action completeCallBack, Action persecCallBack);
    void NextFrameDoNoPause(Action action);
    std::shared_ptr<IntervalTimer> IntervalByTimer(float intervalDuration, Action intervalCallBack);
    // Arms a timer its owner keeps from one use to the next and puts it in the list (once): a repeating owner
    // needs no new timer per use.
    void IntervalByTimer(const std::shared_ptr<IntervalTimer>& kept, float intervalDuration, Action intervalCallBack);
    // Takes the timer out of both lists; a timer in neither is ignored.
    void RemoveCountDownTimer(const IReduceTime* timer);

    // Safe from any thread: runs at the start of the next frame, after every action handed over before it.
    static void HandleInMainThread(std::function<void()> action);

    // The one place tweens advance.
    static void DriveTweens(float scaledDt, float unscaledDt);

private:
    using TimerList = std::vector<std::shared_ptr<IReduceTime>>;

    void Register(TimerList& list, std::shared_ptr<IReduceTime> timer);
    // Newest first; timers added during the walk wait for the next frame, timers taken out are skipped.
    void Advance(const TimerList& list, float dt);

    TimerList normalTimerlist;
    TimerList noPauseCountDownTimerList;
    TimerList walk;
};

}  // namespace game
