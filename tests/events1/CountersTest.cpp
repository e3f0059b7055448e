/*
 * Checks the counts and the one-time unlock that the mascot, hot sell and school guest handlers
 * keep in the park record. The handlers are called directly, without windows. Results are read
 * from the handler, from the raw record or through MainDataHandler's counters, which must agree,
 * and listeners count how often an event fires.
 */
#include <gtest/gtest.h>

#include "game/core/events/EventMgr.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/HotSellDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/MascotDataHandler.h"
#include "game/state/handlers/SchoolGuestDataHandler.h"
#include "tests/events1/EventsFixture.h"

namespace events1_test {
namespace {

using game::EventMgr;
using game::MascotDataHandler;

using CountersTest = EventsTest;

TEST_F(CountersTest, TheTenthMascotRefillLeavesNoneAndFreeRefillsKeepTheCount) {
    auto& mascot = MascotDataHandler::Instance();
    int refills = 0;
    EventMgr::Instance().watchAdToRecoverMascot.AddListener(
        eng::Delegate<>::Static("refill", [&refills] { ++refills; }));
    EXPECT_EQ(mascot.GetRemainWatchAdTime(), 10);
    // True marks a free refill: it fires the event but takes nothing from the 10.
    mascot.WatchAdToRecoverMascot(true);
    EXPECT_EQ(mascot.GetRemainWatchAdTime(), 10);
    for (int i = 0; i < 10; ++i) mascot.WatchAdToRecoverMascot(false);
    EXPECT_EQ(mascot.GetRemainWatchAdTime(), 0);
    EXPECT_FALSE(mascot.HasRemainChanceToWatchAdRecover());
    // One free refill and ten counted ones.
    EXPECT_EQ(refills, 11);
    mascot.AddMascotTotalSuccGenerateGuestNum();
    // One increment, seen both in the raw record and through the counters.
    EXPECT_EQ(game::GamePlayDataHandler::Instance().Storage().mascotTotalSuccGenerateGuestNum, 1);
    EXPECT_EQ(game::MainDataHandler::Instance().GetParkCounters().GetMascotTotalSuccGenerateGuestNum(), 1);
}

TEST_F(CountersTest, TheHotSellUnlocksOnceWhenTheExperienceReachesItsThreshold) {
    auto& hotSell = game::HotSellDataHandler::Instance();
    int unlocks = 0;
    EventMgr::Instance().hotSellUnlock.AddListener(eng::Delegate<>::Static("unlock", [&unlocks] { ++unlocks; }));
    // 119 is one short of the threshold, 120 meets it, and 200 must not fire the event a second
    // time.
    SetExp(119);
    EXPECT_FALSE(hotSell.IsHotSellUnlock());
    SetExp(120);
    SetExp(200);
    EXPECT_TRUE(hotSell.IsHotSellUnlock());
    EXPECT_EQ(unlocks, 1);
}

TEST_F(CountersTest, AnOldSaveAlreadyPastTheThresholdOpensSilently) {
    auto& park = game::GamePlayDataHandler::Instance().Storage();
    park.isHotSellUnlock = false;
    SetExp(150);  // no listener now: the flag is set by the check at load
    // Clearing the flag again, with the experience already at 150, makes the state of an old save.
    // The listener is added after SetExp, so it could hear only the load check.
    park.isHotSellUnlock = false;
    int unlocks = 0;
    EventMgr::Instance().hotSellUnlock.AddListener(eng::Delegate<>::Static("unlock", [&unlocks] { ++unlocks; }));
    game::HotSellDataHandler::Instance().CheckOldUserUnlock();
    EXPECT_TRUE(park.isHotSellUnlock);
    EXPECT_EQ(unlocks, 0);
}

TEST_F(CountersTest, TheEventCountsLiveInTheParkRecordTheReportReads) {
    game::HotSellDataHandler::Instance().AddHotSellTotalSuccTimesOneTime();
    // Starting the bus event is itself what raises the school guest count.
    game::SchoolGuestDataHandler::Instance().StartSchoolBusEvent();
    const auto& counters = game::MainDataHandler::Instance().GetParkCounters();
    EXPECT_EQ(counters.GetHotSellTotalSuccTimes(), 1);
    EXPECT_EQ(counters.GetSchoolGuestSuccTime(), 1);
}

}  // namespace
}  // namespace events1_test
