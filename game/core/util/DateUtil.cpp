/*
 * Reads the local calendar, formats seconds as clock text and tells whether a daily reset hour has
 * passed since a recorded moment. The reset test compares year, day of year and hour in that
 * order, taking the current ones from a single Now() call so that they belong to the same moment.
 */
#include "game/core/util/DateUtil.h"

#include <cstdio>
#include <tuple>

#include "engine/core/Clock.h"

namespace game {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::string TwoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

DateUtil::LocalHour DateUtil::Now() {
    eng::CalendarTime t = eng::Clock::LocalNow();
    // The table is for common years; a leap year adds a day from March on, so 1 March is 59 + 1 +
    // 1 = 61.
    int day = kDaysBeforeMonth[t.month - 1] + t.day + (t.month > 2 && IsLeapYear(t.year) ? 1 : 0);
    return {t.year, day, t.hour};
}

int64_t DateUtil::GetTimestamp() { return eng::Clock::UtcNow(); }

int DateUtil::GetDayOfYear() { return Now().dayOfYear; }
int DateUtil::GetYear() { return Now().year; }
int DateUtil::GetHour() { return Now().hour; }

// Minutes are not wrapped into hours: 3725 gives 62:05.
std::string DateUtil::SecToFormatMinStr(int totalSec) {
    return TwoDigits(totalSec / 60) + ":" + TwoDigits(totalSec % 60);
}

std::string DateUtil::SecToFormatHourStr(int totalSec) {
    return SecToFormatHourAndMinStr(totalSec) + ":" + TwoDigits(totalSec % 60);
}

std::string DateUtil::SecToFormatHourAndMinStr(int totalSec) {
    int hours = totalSec / 3600;
    // 3725 seconds are 62 whole minutes, less 60 for the one hour, so 01:02.
    return TwoDigits(hours) + ":" + TwoDigits(totalSec / 60 - hours * 60);
}

bool DateUtil::CheckIsTimePassTargetOclock(int lastDay, int lastHour, int oClock, int yearOfLastDay) {
    return CheckIsTimePassTargetOclock({yearOfLastDay, lastDay, lastHour}, oClock, Now());
}

bool DateUtil::CheckIsTimePassTargetOclock(const LocalHour& last, int oClock, const LocalHour& now) {
    // Finds the latest reset at or before now. With oClock 5, at 3 o'clock on day 1 of 2025 it is
    // day 366 of 2024 at 5.
    LocalHour reset{now.year, now.dayOfYear, oClock};
    if (now.hour < oClock && --reset.dayOfYear < 1) {
        --reset.year;
        reset.dayOfYear = IsLeapYear(reset.year) ? 366 : 365;
    }
    // Whole hours: a moment recorded in the reset hour itself is already past it.
    return std::tie(last.year, last.dayOfYear, last.hour) < std::tie(reset.year, reset.dayOfYear, reset.hour);
}

}  // namespace game
