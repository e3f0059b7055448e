#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/CalendarTime.h"

namespace eng {

// Wall clock: UTC seconds and the local calendar. The time source and the time-zone offset are injectable;
// a manual source only moves through Advance (headless runs advance it with simulated time, tests set it).
class Clock {
public:
    static double UtcSeconds();
    static int64_t UtcNow() { return static_cast<int64_t>(UtcSeconds()); }
    static CalendarTime LocalNow() { return ToLocal(UtcSeconds()); }
    static CalendarTime ToLocal(double utcSeconds);
    static CalendarTime ToUtc(double utcSeconds);

    static void SetTimeZoneOffset(int seconds);
    static int TimeZoneOffset();

    static void UseSystemTime();
    static void SetManual(double utcSeconds);
    static void SetSource(std::function<double()> source);
    // Moves a manual clock forward; does nothing on another source.
    static void Advance(double seconds);
    static bool IsManual();
    // System time and the system's time-zone offset.
    static void Reset();
};

}  // namespace eng
