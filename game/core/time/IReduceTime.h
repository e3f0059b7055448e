#pragma once

namespace game {

class TimeMgr;

// Everything the timer service's frame walk advances.
class IReduceTime {
public:
    virtual ~IReduceTime() = default;
    // ms: this frame's elapsed time in seconds.
    virtual void ReduceTime(float ms) = 0;

private:
    friend class TimeMgr;
    // In one of the service's lists; the walk skips timers taken out while it runs.
    bool registered = false;
};

}  // namespace game
