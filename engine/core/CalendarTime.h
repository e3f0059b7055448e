#pragma once

namespace eng {

// A calendar reading: month 1-12, day 1-31, weekday 0 (Sunday) to 6.
struct CalendarTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, weekday = 4;
    bool operator==(const CalendarTime&) const = default;
};

}  // namespace eng
