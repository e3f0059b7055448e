#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace game {

// Unix time and the local calendar for the data handlers; both can be fixed for tests and simulated runs.
class StateClock {
public:
    struct LocalDate {
        int year = 0;
        int dayOfYear = 0;  // 1-366
        int hour = 0;       // 0-23
    };

    static int64_t GetTimestamp();
    static LocalDate GetLocalDate();
    static int GetYear() { return GetLocalDate().year; }
    static int GetDayOfYear() { return GetLocalDate().dayOfYear; }
    static int GetHour() { return GetLocalDate().hour; }

    // Whether oClock local time has passed since a moment recorded as (day of year, hour, year). A change of year
    // always counts as passed; hours are whole hours.
    static bool CheckIsTimePassTargetOclock(int lastDay, int lastHour, int oClock, int yearOfLastDay);

    // Days from the local date (year, dayOfYear) to today, by the calendar.
    static int64_t CalendarDaysSince(int year, int dayOfYear);

    // Replaces the system clock; nullptr restores it. utcOffsetSeconds replaces the system time zone.
    static void SetNow(std::function<int64_t()> now);
    static void SetUtcOffset(std::optional<int> utcOffsetSeconds);
};

}  // namespace game
