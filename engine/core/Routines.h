#pragma once
#include "engine/core/RoutineHandle.h"
#include "engine/core/Wait.h"

namespace eng {

class Component;

// Runs routines: step functions hosted by a component. A routine ends when its step returns Wait::Done(), when
// it is stopped, or when its host is disabled, made inactive or destroyed. Steps are guarded: an exception is
// logged and ends that routine.
class Routines {
public:
    // Runs the first step at once. A host that is not active and enabled gets no routine (an error is logged).
    static RoutineHandle Start(Component& host, RoutineStep step);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Component& host);
    static bool IsRunning(RoutineHandle handle);

    // Frame loop: after Update, resumes scaled waits and next-frame waits begun in an earlier frame.
    static void RunFrameWaits();
    // Frame loop: at the end of the frame, resumes end-of-frame waits begun before this pass.
    static void RunEndOfFrame();
    static void Clear();
};

}  // namespace eng
