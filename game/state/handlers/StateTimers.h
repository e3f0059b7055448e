#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace game {

// Repeating timers on scaled game time for the data handlers: a timer fires when its accumulated time exceeds its
// period and restarts from zero without catching up. The frame loop advances them with the scaled frame time.
class StateTimers {
public:
    static void IntervalByTimer(float period, std::function<void()> tick);
    static void Advance(float scaledDeltaTime);

private:
    struct Interval {
        float period;
        float elapsed;
        std::function<void()> tick;
    };
    std::vector<std::shared_ptr<Interval>> intervals_;
    static StateTimers& Instance();
};

}  // namespace game
