/*
 * Drives the manager of guest tip wishes through its cycle in simulated seconds: a count-down ends
 * in a waiting wish, the wish is moved to a guest's behaviour, and completing it starts the next
 * count-down. The tests share one manager singleton and read its state between the steps. A wish
 * has to be moved to the guest before it is completed, as the tests do.
 */
#include <vector>

#include "engine/core/Random.h"
#include "game/core/events/EventMgr.h"
#include "game/guests/GuestGiveTipsUnlockMgr.h"
#include "tests/core/util/LogCapture.h"
#include "tests/guests3/Guests3Fixture.h"

namespace {

using game::GameGuestGiveTipsUnlockData;
using game::GuestGiveTipsUnlockMgr;
using game::parkObjIdEnum;

class TipsScheduleTest : public guests3_test::Guests3Test {
protected:
    GuestGiveTipsUnlockMgr& mgr() { return GuestGiveTipsUnlockMgr::Instance(); }
    // Seconds of game time until a wish waits for a guest (at most `limit`).
    float SecondsUntilWish(float limit = 400) {
        float run = 0;
        // Steps are whole seconds, so the result can exceed the real wait by up to one; a wish
        // already waiting gives 0. Reaching the limit ends the loop too.
        while (!mgr().HasWaitingTipsForGenGuest() && run < limit) {
            RunSeconds(1);
            run += 1;
        }
        return run;
    }
};

TEST_F(TipsScheduleTest, TheCheapestWinsAndEqualPricesKeepTheGatheringOrder) {
    using List = std::vector<GameGuestGiveTipsUnlockData>;
    struct Row {
        List list;
        parkObjIdEnum want;
    };
    const GameGuestGiveTipsUnlockData device(parkObjIdEnum::Mascot, game::BigNumber(100), 1);
    const GameGuestGiveTipsUnlockData building(parkObjIdEnum::ChineseFoodShop, game::BigNumber(100), 1);
    const GameGuestGiveTipsUnlockData cheapZone(parkObjIdEnum::DessertsShop, game::BigNumber(40), 0);
    // At 100 each the first in the list wins, so swapping the two swaps the answer; 40 wins even
    // from last place.
    for (const Row& row : {Row{{device, building}, parkObjIdEnum::Mascot},
                           Row{{building, device}, parkObjIdEnum::ChineseFoodShop},
                           Row{{device, building, cheapZone}, parkObjIdEnum::DessertsShop}}) {
        auto best = GuestGiveTipsUnlockMgr::GetCheapestDataInList(row.list);
        ASSERT_TRUE(best);
        EXPECT_EQ(best->tipsParkObjId, row.want);
    }
    EXPECT_FALSE(GuestGiveTipsUnlockMgr::GetCheapestDataInList({}));
}

TEST_F(TipsScheduleTest, NoWishBeforeTheBeltTutorialThenOneThatTheGuestCarries) {
    GainCoin(1e9);
    mgr().Init();
    // The full 800 s pass without a wish. Init is not repeated after the tutorial is passed.
    EXPECT_EQ(SecondsUntilWish(800), 800);
    Pass("skiLowBeltLineUp");
    const float wait = SecondsUntilWish();
    EXPECT_LE(wait, 361);
    ASSERT_TRUE(mgr().HasWaitingTipsForGenGuest());
    // While the wish is pending no count-down runs.
    EXPECT_FALSE(mgr().Timer());
    EXPECT_EQ(mgr().TryGetTipsUnlockDataForGuestBehaviour(), nullptr);
    mgr().MoveWaitingTipsToGuestBehaviour();
    EXPECT_FALSE(mgr().HasWaitingTipsForGenGuest());
    ASSERT_NE(mgr().TryGetTipsUnlockDataForGuestBehaviour(), nullptr);
    EXPECT_TRUE(mgr().TryGetTipsUnlockDataForGuestBehaviour()->ShouldShowTips());
}

TEST_F(TipsScheduleTest, ATapLeavesOneCountDown) {
    GainCoin(1e9);
    Pass("skiLowBeltLineUp");
    mgr().Init();
    SecondsUntilWish();
    mgr().MoveWaitingTipsToGuestBehaviour();
    // The tap: the visit ends, then the click event.
    mgr().OnTipsComplete();
    // Completion has already started a count-down, so the click must not add another: a second one
    // would end while a wish is still held and log the message checked below.
    game::EventMgr::Instance().guestUnlockTipsClick.Invoke();
    testutil::LogCapture log;
    for (int i = 0; i < 4; ++i) {
        EXPECT_LE(SecondsUntilWish(), 361);
        mgr().MoveWaitingTipsToGuestBehaviour();
        mgr().OnTipsComplete();
    }
    EXPECT_FALSE(log.Contains("give tips data is not null!"));
}

TEST_F(TipsScheduleTest, ATutorialDelaysTheNextWishByItsLength) {
    GainCoin(1e9);
    Pass("skiLowBeltLineUp");
    eng::Random::InitState(11);
    mgr().Init();
    const float plain = SecondsUntilWish();
    mgr().MoveWaitingTipsToGuestBehaviour();
    // The same seed as before the first count-down, so both draw the same length and differ only
    // by the tutorial.
    eng::Random::InitState(11);
    mgr().OnTipsComplete();
    RunSeconds(10);
    game::EventMgr::Instance().tutorialStart.Invoke();
    RunSeconds(60);
    game::EventMgr::Instance().tutorialEnd.Invoke();
    // With a plain wait of 300 s, 10 run before the tutorial, 60 are held and 290 remain: 70 + 290
    // = 360.
    const float delayed = 70 + SecondsUntilWish();
    EXPECT_NEAR(delayed, plain + 60, 1.01);
}

TEST_F(TipsScheduleTest, NothingAffordableRetries) {
    Pass("skiLowBeltLineUp");
    testutil::LogCapture log;
    mgr().OnTimerComplete();
    // Both outcomes are accepted, but finding nothing has to leave a new count-down running.
    if (log.Contains("顾客提示事件管理器-> 没有可以提示的东西")) {
        EXPECT_FALSE(mgr().HasWaitingTipsForGenGuest());
        EXPECT_TRUE(mgr().Timer());
    } else {
        EXPECT_TRUE(mgr().HasWaitingTipsForGenGuest());
    }
}

}  // namespace
