/*
 * Keeps a shared list of repeating timers and moves them all forward by the frame time passed to
 * Advance; nothing fires between calls.
 */
#include "game/state/handlers/StateTimers.h"

#include "engine/core/Singleton.h"

namespace game {

StateTimers& StateTimers::Instance() {
    return eng::SingletonInstance<StateTimers>();
}

void StateTimers::IntervalByTimer(float period, std::function<void()> tick) {
    Instance().intervals_.push_back(std::make_shared<Interval>(Interval{period, 0.0f, std::move(tick)}));
}

void StateTimers::Advance(float scaledDeltaTime) {
    // Iterates over a copy of the list, so a tick may register another timer without invalidating
    // the loop; the new one first advances on the next call. Later registrations run first.
    auto intervals = Instance().intervals_;
    for (auto it = intervals.rbegin(); it != intervals.rend(); ++it) {
        Interval& interval = **it;
        interval.elapsed += scaledDeltaTime;
        // The comparison is strict: with period 1 and steps of 0.5, the tick comes on the third
        // step at 1.5, and the extra 0.5 is dropped.
        if (interval.elapsed > interval.period) {
            interval.elapsed = 0;
            interval.tick();
        }
    }
}

}  // namespace game
