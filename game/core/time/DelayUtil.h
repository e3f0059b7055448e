#pragma once
#include "engine/core/RoutineHandle.h"
#include "engine/core/SmallFunction.h"
#include "engine/core/Wait.h"

namespace eng {
class Component;
}

namespace game {

// One-shot waits of scaled seconds as routines: they never end at time scale 0, and stopping or destroying the
// host cancels them.
class DelayUtil {
public:
    using Action = eng::SmallFunction<void()>;

    // The routine: waits delayTime, then runs complete once (if any).
    static eng::RoutineStep DelayDo(float delayTime, Action complete);
    static eng::RoutineHandle DelayToDo(eng::Component& component, float delayTime, Action complete);
};

}  // namespace game
