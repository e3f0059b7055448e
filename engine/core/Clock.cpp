/*
 * Reads UTC seconds from a manual value or a replaceable source and turns them into calendar
 * fields by integer arithmetic. Local time is the same conversion with the offset added first. All
 * of it shares one state without a lock.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace eng {
namespace {

double SystemUtcSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int SystemTimeZoneOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

struct State {
    std::function<double()> source = SystemUtcSeconds;
    bool manual = false;
    double manualSeconds = 0;
    int offset = SystemTimeZoneOffset();
};

// Built on first use. The system offset is read then and kept until it is set or Reset reads it
// again.
State& S() {
    static State state;
    return state;
}

// Days since 1970-01-01 to a proleptic Gregorian date.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    // Taking off 146096 first makes a negative division round down, so doe stays within 0 to
    // 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Years here start in March, which puts the leap day last. Day 0 gives era 4, yoe 369 and doy
    // 306, so mp is 10: January 1, with the year raised to 1970.
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

CalendarTime Calendar(double seconds) {
    const int64_t whole = static_cast<int64_t>(std::floor(seconds));
    int64_t days = whole / 86400;
    int64_t rest = whole % 86400;
    // Division truncates toward zero: second -1 gives day 0, rest -1, corrected here to day -1 at
    // 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    CalendarTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    // Adding 11 keeps the remainder positive: day -1 gives 10 % 7 = 3, a Wednesday.
    t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return t;
}

}  // namespace

double Clock::UtcSeconds() {
    const State& s = S();
    return s.manual ? s.manualSeconds : s.source();
}

CalendarTime Clock::ToLocal(double utcSeconds) { return Calendar(utcSeconds + S().offset); }
CalendarTime Clock::ToUtc(double utcSeconds) { return Calendar(utcSeconds); }

void Clock::SetTimeZoneOffset(int seconds) { S().offset = seconds; }
int Clock::TimeZoneOffset() { return S().offset; }

void Clock::UseSystemTime() {
    S().manual = false;
    S().source = SystemUtcSeconds;
}

void Clock::SetManual(double utcSeconds) {
    S().manual = true;
    S().manualSeconds = utcSeconds;
}

// The source must be callable, as UtcSeconds calls it without a test.
void Clock::SetSource(std::function<double()> source) {
    S().manual = false;
    S().source = std::move(source);
}

void Clock::Advance(double seconds) {
    if (S().manual) S().manualSeconds += seconds;
}

bool Clock::IsManual() { return S().manual; }

void Clock::Reset() {
    UseSystemTime();
    S().offset = SystemTimeZoneOffset();
}

}  // namespace eng
