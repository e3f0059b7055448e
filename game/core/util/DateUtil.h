#pragma once
#include <cstdint>
#include <string>

namespace game {

// Unix time, local calendar readings, time texts and the daily-reset test.
class DateUtil {
public:
    static int64_t GetTimestamp();
    static int GetDayOfYear();
    static int GetYear();
    static int GetHour();

    // "mm:ss", minutes not wrapped at 60.
    static std::string SecToFormatMinStr(int totalSec);
    // "hh:mm:ss".
    static std::string SecToFormatHourStr(int totalSec);
    // "hh:mm", seconds dropped.
    static std::string SecToFormatHourAndMinStr(int totalSec);

    // Whether the most recent local oClock:00 lies after the hour recorded as (day of year, hour, year).
    static bool CheckIsTimePassTargetOclock(int lastDay, int lastHour, int oClock, int yearOfLastDay);

private:
    // A local calendar reading: year, day of the year (1-366) and hour (0-23).
    struct LocalHour {
        int year = 0;
        int dayOfYear = 0;
        int hour = 0;
    };

    static LocalHour Now();
    static bool CheckIsTimePassTargetOclock(const LocalHour& last, int oClock, const LocalHour& now);
};

}  // namespace game
