/*
 * Checks the limits on starting a hunt: free starts that come back with time, cards, a daily
 * number of ad starts, and the unlock by experience. The tests call the handler or the manager
 * without any window and move time by setting now_. Results are read from the park data, which
 * holds the free count and its timestamp, from the day's counters, and in places from the saved
 * file itself.
 */
#include <string>

#include "game/core/events/EventMgr.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/treasurehunt/TreasureHuntMgr.h"
#include "treasurehunt/HuntTestSupport.h"

namespace hunt_test {
namespace {

// The free-start part of the save: how many are left, up to 3, and the Unix second from which the
// current period counts, or -1 while the clock is stopped.
struct Clock {
    int left;
    int64_t stamp;
};

class StartLimitsTest : public HuntTest {
protected:
    // A plain read that recovers nothing, so it shows what the last handler call left behind.
    Clock State() const { return {Park().treasureHuntFreeStartRemainTimes, Park().treasureHuntFreeStartTimestamp}; }
    // Returns the seconds to the next free start. The handler also carries out any recovery that
    // is due, so calling this can change what State() returns next.
    int64_t Query() {
        int64_t sec = 0;
        Hunt().GetFreeStartRemainTimesAndSecToRecover(sec);
        return sec;
    }
};

// Free starts recover by whole 30-minute periods of Unix time, counted from the first start spent while full.
TEST_F(StartLimitsTest, FreeStartsRecoverByWholePeriods) {
    Start();
    const int64_t t0 = now_;
    ASSERT_TRUE(Hunt().TryUseFreeStartOneTime().result);
    EXPECT_EQ(State().left, 2);
    EXPECT_EQ(State().stamp, t0);
    now_ = t0 + 600;
    ASSERT_TRUE(Hunt().TryUseFreeStartOneTime().result);
    EXPECT_EQ(State().left, 1);
    EXPECT_EQ(State().stamp, t0) << "a running clock keeps its start";
    now_ = t0 + 900;
    // Half of the first 1800 s period has passed. Had the second spend restarted the clock at T0 +
    // 600, this would be 1500.
    EXPECT_EQ(Query(), 900);
    EXPECT_EQ(State().left, 1);
    now_ = t0 + 1800;
    // Exactly at the period's end one start is credited, the stamp moves on by 1800 and a whole
    // new period lies ahead.
    EXPECT_EQ(Query(), 1800);
    EXPECT_EQ(State().left, 2);
    EXPECT_EQ(State().stamp, t0 + 1800);
    now_ = t0 + 3600;
    // The second period brings the count to its cap of 3, so the clock stops and there is nothing
    // to wait for.
    EXPECT_EQ(Query(), 0);
    EXPECT_EQ(State().left, 3);
    EXPECT_EQ(State().stamp, -1);
    EXPECT_EQ(Hunt().GetTreasureHuntFreeStartRecoverTimesToday(), 2);
    EXPECT_EQ(Hunt().GetTreasureHuntTimesToday(), 2);
    EXPECT_EQ(Hunt().GetTreasureHuntTotalStartTimes(), 2);
}

TEST_F(StartLimitsTest, RecoveryStaysWithinTheCapAndTodaysAllowance) {
    Start();
    // The gain is the smallest of the whole periods passed, the room up to 3 and what is left of
    // today's 5 recoveries. Two hours are 4 periods, but only 3 fit; with 3 already recovered
    // today only 2 are given. After 2700 s one start is given and the remaining 900 s stay on the
    // clock.
    struct Case {
        const char* name;
        int left;
        int64_t stampAgo;
        int recoveredToday;
        int expectLeft;
        int64_t expectStampAgo;  // -1: the clock stopped
        int expectRecovered;
    } cases[] = {
        {"two hours away with none left", 0, 7200, 0, 3, -1, 3},
        {"a stopped clock below the cap fills at once", 1, -1, 0, 3, -1, 2},
        {"two left for today stop the clock at 2", 0, 7200, 3, 2, -1, 5},
        {"today's allowance used", 0, 7200, 5, 0, 7200, 5},
        {"half a period", 1, 1000, 0, 1, 1000, 0},
        {"one and a half periods", 0, 2700, 0, 1, 900, 1},
    };
    for (const auto& c : cases) {
        Park().treasureHuntFreeStartRemainTimes = c.left;
        // -1 is a marker, not a time, so it is stored as it is and never subtracted from now_.
        Park().treasureHuntFreeStartTimestamp = c.stampAgo < 0 ? -1 : now_ - c.stampAgo;
        // Set anew for each row, because the recovery of the row before has raised this counter.
        game::EveryDayStorageDataHandler::Instance().SayData("TreasureHuntFreeStartRecoverTimesToday",
                                                             static_cast<float>(c.recoveredToday));
        Hunt().CheckAndRecoverFreeStartTimes();
        EXPECT_EQ(State().left, c.expectLeft) << c.name;
        EXPECT_EQ(State().stamp, c.expectStampAgo < 0 ? -1 : now_ - c.expectStampAgo) << c.name;
        EXPECT_EQ(Hunt().GetTreasureHuntFreeStartRecoverTimesToday(), c.expectRecovered) << c.name;
    }
}

// The query writes the files only when its recovery changed something, and then with the new count in them.
TEST_F(StartLimitsTest, TheQuerySavesOnlyWhatChanged) {
    Start();
    ASSERT_TRUE(Hunt().TryUseFreeStartOneTime().result);
    // Read after the spend, so the comparison covers only what the query writes.
    const std::string park = ReadSave("svr/game_play_data.json");
    now_ += 1000;
    Query();
    EXPECT_EQ(ReadSave("svr/game_play_data.json"), park) << "nothing recovered, nothing written";
    // 1000 + 800 s make exactly one period, which brings the count from 2 back to 3.
    now_ += 800;
    Query();
    EXPECT_NE(ReadSave("svr/game_play_data.json").find("\"treasureHuntFreeStartRemainTimes\":3"), std::string::npos);
}

// Refused attempts must leave the counters alone: one card and five ads give 6 starts, and the
// three refusals add nothing.
TEST_F(StartLimitsTest, CardAndAdStartsAreRefusedWithTheirMessages) {
    Start();
    auto card = Hunt().TryUseTreasureHuntCard();
    EXPECT_FALSE(card.result);
    EXPECT_EQ(card.code, game::CallResultEnum::ResNotEnough);
    EXPECT_EQ(card.msg, "text of ShowToast_ResourceNotEnough");
    Items().GainItem(52800, game::BigNumber(1));
    EXPECT_TRUE(Hunt().TryUseTreasureHuntCard().result);
    EXPECT_EQ(Owned(52800), 0);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Hunt().TryUseTreasureHuntStartAdOneTimeToday().result) << i;
    auto sixth = Hunt().TryUseTreasureHuntStartAdOneTimeToday();
    EXPECT_FALSE(sixth.result);
    EXPECT_EQ(sixth.msg, "今日广告观看已达上限");
    EXPECT_EQ(Hunt().GetTreasureHuntStartAdTimesToday(), 5);
    EXPECT_EQ(Hunt().GetTreasureHuntTimesToday(), 6);
    Park().treasureHuntFreeStartRemainTimes = 0;
    // A running clock with no time on it leaves nothing to recover. A stopped one would let a
    // recovery fill the count at once, and the start would not be refused.
    Park().treasureHuntFreeStartTimestamp = now_;
    auto free = Hunt().TryUseFreeStartOneTime();
    EXPECT_FALSE(free.result);
    EXPECT_EQ(free.msg, "当前免费出发次数为0");
    EXPECT_EQ(Hunt().GetTreasureHuntTotalStartTimes(), 6);
}

// The manager unlocks the hunt on the experience change that reaches 230, and only then.
TEST_F(StartLimitsTest, ExperienceOfExactly230Unlocks) {
    Start();
    // Comes before the events, so that the manager is listening when they are sent.
    game::TreasureHuntMgr::Instance().Init();
    int unlocks = 0;
    game::EventMgr::Instance().unlockTreasureHunt.AddListener(eng::Delegate<>::Static("count", [&] { ++unlocks; }));
    // Experience is kept as the number of item 50001. The test sets it and sends the change event
    // itself, which decides when the manager looks.
    Items().GetOwnItemByItemId(50001).num = game::BigNumber(229);
    game::EventMgr::Instance().expChange.Invoke();
    EXPECT_FALSE(Hunt().IsUnlockTreasureHunt());
    Items().GetOwnItemByItemId(50001).num = game::BigNumber(230);
    game::EventMgr::Instance().expChange.Invoke();
    // A second event at the same 230 must not announce the unlock again.
    game::EventMgr::Instance().expChange.Invoke();
    EXPECT_TRUE(Hunt().IsUnlockTreasureHunt());
    EXPECT_EQ(unlocks, 1);
}

// A save with the hunt unlocked and one free start stamped 31 minutes ago: the first second of play restores one
// and writes it, with the clock moved on by one period.
TEST_F(StartLimitsTest, TheSecondTickRestoresAStartAfterALaunch) {
    Start();
    Park().isUnlockTreasureHunt = true;
    Park().treasureHuntFreeStartRemainTimes = 1;
    const int64_t stamp = now_ - 31 * 60;
    Park().treasureHuntFreeStartTimestamp = stamp;
    // Acts as a new launch, so the state must be set before it and the checks below concern what
    // was saved.
    Restart();
    game::TreasureHuntMgr::Instance().Init();
    // Long enough for one tick of the second. The 1860 s since the stamp hold one whole period, so
    // 1 becomes 2 and the other 60 s count towards the next start.
    RunSeconds(1.2f);
    const std::string park = ReadSave("svr/game_play_data.json");
    EXPECT_NE(park.find("\"treasureHuntFreeStartRemainTimes\":2"), std::string::npos) << park;
    EXPECT_NE(park.find("\"treasureHuntFreeStartTimestamp\":" + std::to_string(stamp + 1800)), std::string::npos);
}

}  // namespace
}  // namespace hunt_test
