/*
 * Measures elapsed time on a steady clock, with a function-local static as its starting point.
 */
#include "engine/device/WallClock.h"

#include <chrono>

namespace eng {

double WallClock::Seconds() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace eng
