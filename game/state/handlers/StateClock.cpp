/*
 * Supplies the time in seconds and the local date derived from it. The hour test and the day count
 * both go through GetLocalDate, so an installed time source or offset steers them too. A registry
 * callback clears both settings, which brings back the system clock and time zone.
 */
#include "game/state/handlers/StateClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Registry.h"
#include "game/core/util/LogUtil.h"

namespace game {

namespace {

struct ClockSettings {
    std::function<int64_t()> now;
    std::optional<int> utcOffset;
};

ClockSettings& Settings() {
    static ClockSettings settings;
    static bool registered = false;
    if (!registered) {
        registered = true;
        eng::Registry::Add([] { settings = {}; });
    }
    return settings;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years run from March here, which puts the leap day last; January and February belong to the
    // year before.
    y -= m <= 2;
    // Division rounds towards zero, so negative years are shifted to round down: year -1 gives era
    // -1.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within the March-based year, from 0: 1 January gives (153 * 10 + 2) / 5 + 1 - 1 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

int64_t DayNumber(int year, int dayOfYear) {
    return DaysFromCivil(year, 1, 1) + dayOfYear - 1;
}

}  // namespace

int64_t StateClock::GetTimestamp() {
    auto& s = Settings();
    if (s.now) return s.now();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

StateClock::LocalDate StateClock::GetLocalDate() {
    auto& s = Settings();
    std::time_t t = static_cast<std::time_t>(GetTimestamp());
    std::tm tm{};
    if (s.utcOffset) {
        // The shifted time is read as UTC, which yields local fields without the system's zone.
        t += *s.utcOffset;
        gmtime_r(&t, &tm);
    } else {
        localtime_r(&t, &tm);
    }
    return {tm.tm_year + 1900, tm.tm_yday + 1, tm.tm_hour};
}

bool StateClock::CheckIsTimePassTargetOclock(int lastDay, int lastHour, int oClock, int yearOfLastDay) {
    LocalDate now = GetLocalDate();
    if (yearOfLastDay < now.year) {
        LogUtil::Log("时间跨年!");
        return true;
    }
    if (yearOfLastDay > now.year) return false;
    // With oClock 5, a last visit at 3 passes from 5 the same day, while one at 8 waits until 5
    // the next day.
    if (now.dayOfYear == lastDay) return lastHour < oClock && now.hour >= oClock;
    if (now.dayOfYear == lastDay + 1) return lastHour < oClock || now.hour >= oClock;
    return now.dayOfYear > lastDay + 1;
}

int64_t StateClock::CalendarDaysSince(int year, int dayOfYear) {
    LocalDate now = GetLocalDate();
    // Day numbers run on across the new year, so 31 December to 1 January is 1 day.
    return DayNumber(now.year, now.dayOfYear) - DayNumber(year, dayOfYear);
}

void StateClock::SetNow(std::function<int64_t()> now) {
    Settings().now = std::move(now);
}

void StateClock::SetUtcOffset(std::optional<int> utcOffsetSeconds) {
    Settings().utcOffset = utcOffsetSeconds;
}

}  // namespace game
