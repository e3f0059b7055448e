/*
 * Moves a fake clock, now_, around fixed dates and checks what the day-bound handlers keep, count
 * or report. Stores are written at one time, the process is ended or restarted at another, and the
 * state loaded from disk is compared with the expected one. Nothing carries over in memory, so a
 * value has to be saved before a restart if the next start is to see it. Dates are compared by
 * calendar day and whole hour, not by elapsed seconds.
 */
#include "game/core/events/EventMgr.h"
#include "game/services/SdkMgr.h"
#include "game/state/handlers/AdDataHandler.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/RetainedDataHandler.h"
#include "game/state/records/StoragePathConfig.h"
#include "tests/state/StateTestSupport.h"

namespace {

using namespace game;
using state_test::StateTest;
namespace fs = std::filesystem;
using state_test::Utc;

using DailyCountersTest = StateTest;

// Emptied when the most recent local 07:00 before the start lies after the hour of the last write; hours are
// whole, and a new year by itself empties nothing.
TEST_F(DailyCountersTest, TheStoreIsEmptiedAtStartUpOnceSevenOClockHasPassedSinceItsLastWrite) {
    struct Case {
        const char* what;
        int64_t written;
        int64_t started;
        bool emptied;
    };
    // Take "next day before seven": the start at 06:59 on 11 March looks back to 07:00 on 10
    // March, and the write at hour 8 is later, so the store stays. Written at 05:00 instead, hour
    // 5 lies before that same 07:00 and the store is emptied.
    const Case cases[] = {
        {"same day before seven", Utc(2024, 3, 10, 6, 30), Utc(2024, 3, 10, 6, 50), false},
        {"same day at seven", Utc(2024, 3, 10, 6, 30), Utc(2024, 3, 10, 7, 0), true},
        {"written in the seven o'clock hour", Utc(2024, 3, 10, 7, 30), Utc(2024, 3, 10, 7, 50), false},
        {"next day before seven", Utc(2024, 3, 10, 8, 0), Utc(2024, 3, 11, 6, 59), false},
        {"next day at seven", Utc(2024, 3, 10, 8, 0), Utc(2024, 3, 11, 7, 0), true},
        {"written before seven, next day before seven", Utc(2024, 3, 10, 5, 0), Utc(2024, 3, 11, 6, 0), true},
        {"two days later", Utc(2024, 3, 10, 23, 0), Utc(2024, 3, 12, 1, 0), true},
        {"new year's night", Utc(2024, 12, 31, 23, 0), Utc(2025, 1, 1, 1, 0), false},
        {"new year's morning", Utc(2024, 12, 31, 23, 0), Utc(2025, 1, 1, 7, 0), true},
        {"last day of the year before seven", Utc(2024, 12, 31, 6, 0), Utc(2025, 1, 1, 1, 0), true},
        {"same day of the year, a year later", Utc(2023, 3, 10, 12, 0), Utc(2024, 3, 10, 6, 0), true},
        {"clock set back a year", Utc(2025, 1, 5, 12, 0), Utc(2024, 6, 1, 12, 0), false},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty directory, or the store of the case before would be
        // loaded here.
        EndProcess();
        fs::remove_all(root_);
        now_ = c.written;
        Configure();
        auto& daily = EveryDayStorageDataHandler::Instance();
        daily.LoadLocalData();
        // One counter has to be in the store, since an empty one could not show whether the load
        // emptied it.
        daily.SayData("EveryDayHotSellTimes", 2);
        daily.SaveLocalData();

        EndProcess();
        now_ = c.started;
        Configure();
        EveryDayStorageDataHandler::Instance().LoadLocalData();
        EXPECT_EQ(EveryDayStorageDataHandler::Instance().storage.storageMap.empty(), c.emptied) << c.what;
    }
}

TEST_F(DailyCountersTest, ReadingANewKeyAddsItWithoutMovingTheStamp) {
    now_ = Utc(2024, 3, 10, 6);
    auto& daily = EveryDayStorageDataHandler::Instance();
    daily.LoadLocalData();
    now_ = Utc(2024, 3, 11, 9);
    EXPECT_FLOAT_EQ(daily.GetData("TreasureHuntTimesToday", 0).value, 0);
    EXPECT_EQ(daily.storage.storageMap.count("TreasureHuntTimesToday"), 1u);
    // 10 March is day 31 + 29 + 10 = 70 of the leap year 2024, the day of the load.
    EXPECT_EQ(daily.storage.lastSaveDayOfYear, 70);
    EXPECT_EQ(daily.storage.lastHour, 6);
    daily.SayData("TreasureHuntTimesToday", 1);
    EXPECT_EQ(daily.storage.lastSaveDayOfYear, 71);
    EXPECT_EQ(daily.storage.lastHour, 9);
}

TEST_F(DailyCountersTest, TheTwentiethAdOfADayRaisesTheCapEvent) {
    Start();
    int capEvents = 0;
    EventMgr::Instance().watchAdTotalNumberTodayArrive.AddListener(eng::Delegate<>::Static("cap", [&] { ++capEvents; }));
    auto& ads = AdDataHandler::Instance();
    for (int i = 0; i < 19; ++i) ads.WatchAd();
    EXPECT_TRUE(AdDataHandler::CanWatchAdToday());
    EXPECT_EQ(capEvents, 0);
    ads.WatchAd();
    EXPECT_FALSE(ads.CanWatchAd());
    // The event comes with the twentieth ad and again with the twenty-first, so a listener has to
    // bear repeats.
    EXPECT_EQ(capEvents, 1);
    ads.WatchAd();
    EXPECT_EQ(capEvents, 2);
}

TEST_F(DailyCountersTest, RetentionDaysTwoToSevenAreReportedOnceByCalendarDays) {
    struct Case {
        int64_t start;
        std::vector<std::string> calls;  // all SDK calls so far
    };
    now_ = Utc(2024, 4, 9, 12);  // day 100 of a leap year: the first start
    Start();
    MainDataHandler::SaveLocalData();
    // The first start is day 1: day 101 gives 101 - 100 + 1 = 2, day 106 gives 7 and day 108 gives
    // 9, outside the range. The second row is empty because day 2 is already recorded.
    const Case cases[] = {
        {Utc(2024, 4, 10, 12), {"VemraSdkReportRetained 2"}},
        {Utc(2024, 4, 10, 18), {}},
        {Utc(2024, 4, 15, 9), {"VemraSdkReportRetained 7"}},
        {Utc(2024, 4, 17, 9), {}},
    };
    for (const auto& c : cases) {
        now_ = c.start;
        Restart();
        MainDataHandler::SaveLocalData();
        EXPECT_EQ(SdkMgr::Instance().calls, c.calls) << c.start;
    }
    // Days 3 to 6 had no start and are not made up for later.
    EXPECT_EQ(RetainedDataHandler::Instance().retainedStorageModel.hasReportRetainedDay, (std::vector<int>{2, 7}));
}

TEST_F(DailyCountersTest, ARetentionDayCountsAcrossTheEndOfALeapYear) {
    // Thirteen hours pass, yet the date changes once: 366 days of 2024 - 366 + day 1 + 1 = 2.
    now_ = Utc(2024, 12, 31, 20);  // day 366
    Start();
    MainDataHandler::SaveLocalData();
    now_ = Utc(2025, 1, 1, 9);
    Restart();
    EXPECT_EQ(SdkMgr::Instance().calls, (std::vector<std::string>{"VemraSdkReportRetained 2"}));
}

}  // namespace
