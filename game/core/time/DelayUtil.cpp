/*
 * Turns a delay into a two-step routine: step 0 returns the wait, the next runs the action and
 * ends.
 */
#include "game/core/time/DelayUtil.h"

#include "engine/core/Component.h"

namespace game {

eng::RoutineStep DelayUtil::DelayDo(float delayTime, Action complete) {
    // The action is moved into the lambda, so it lives as long as the routine step.
    return [delayTime, complete = std::move(complete)](int step) {
        if (step == 0) return eng::Wait::Seconds(delayTime);
        if (complete) complete();
        return eng::Wait::Done();
    };
}

eng::RoutineHandle DelayUtil::DelayToDo(eng::Component& component, float delayTime, Action complete) {
    return component.StartRoutine(DelayDo(delayTime, std::move(complete)));
}

}  // namespace game
