/*
 * Follows the park's rating from the first start to the last level: what set-up grants, how a rise
 * is refused or made, and what is left to say at the top. The tests start the fixture park, then
 * grant items or write counters straight into the record through Park(), and ask the rating
 * handler again. A check of the conditions leaves its findings in the situation string, so the
 * order of check and read matters. Rewards are seen from outside, through the coins, the
 * guestUnlock event and the calls kept by SdkMgr.
 */
#include "core/util/LogCapture.h"
#include "game/services/SdkMgr.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "state/progress/ProgressTestSupport.h"

namespace {

using game::BigNumber;
using game::EvaluationSystemDataHandler;
using game::EventMgr;
using progress_test::ProgressTest;

// The rating table of the fixture: level 1 ("-1": nothing) grants kind 60000 and 700 coins; level 2 asks for 3
// orders and 500 experience and grants 5000 coins and kind 60003; level 3 lists "-1" for both; level 4 asks for
// 2 mascot guests and grants 100 coins.
class RatingTest : public ProgressTest {
protected:
    EvaluationSystemDataHandler& Rating() { return EvaluationSystemDataHandler::Intstance(); }
    // Experience arrives as a gained item on top of what is owned; this park begins with none, so
    // 500 gained reads as 500/500.
    void GainExp(int amount) {
        game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::GetExp(BigNumber(amount)));
    }
};

TEST_F(RatingTest, ANewParkIsSetUpAtLevelOneWithItsGuestKindsButNotItsCoins) {
    Start();
    EXPECT_TRUE(Rating().IsEvaluationSystemUnlocked());
    EXPECT_EQ(Rating().GetEvaluationSystemLevel(), 1);
    EXPECT_TRUE(game::GuestDataHandler::Instance().IsUnlock(60000));
    EXPECT_EQ(game::ItemDataHandler::Instance().GetOwnCoin(), BigNumber(0));
    EXPECT_EQ(Rating().GetCurSituationString(), "1");
    // The assert guards the dereference below. Kind 60003 is a reward of level 2, so its level
    // name is already found while the park is at level 1.
    ASSERT_NE(Rating().GetEvaluationLevelNameByGuestId(60003), nullptr);
    EXPECT_EQ(*Rating().GetEvaluationLevelNameByGuestId(60003), "rating_name_2");

    // A later start sets nothing up again.
    int unlocks = 0;
    game::MainDataHandler::SaveLocalData();
    Reload();
    // Subscribed after the reload, so that the count covers the explicit call below and not the
    // loading.
    EventMgr::Instance().guestUnlock.AddListener(eng::Delegate<int>::Static("unlock", [&](int) { ++unlocks; }));
    EXPECT_EQ(Rating().TryUnlockEvaluationSystem().msg, "已经解锁过评级系统了");
    EXPECT_EQ(unlocks, 0);
}

TEST_F(RatingTest, ALevelRisesOnlyWhenEveryConditionIsMetAndGrantsItsRewardsOnce) {
    Start();
    std::vector<int> unlocked;
    EventMgr::Instance().guestUnlock.AddListener(
        eng::Delegate<int>::Static("unlock", [&](int id) { unlocked.push_back(id); }));
    GainExp(500);
    {
        testutil::LogCapture log;
        EXPECT_EQ(Rating().TryUpgradeLevelOfEvaluationSystem().msg, "条件不满足");
        EXPECT_TRUE(log.Contains("Order条件不满足：需要3,现有0"));  // the first unmet in the row's order
    }
    // The string lists both conditions as have/need, although the check already failed at the
    // first.
    EXPECT_EQ(Rating().GetCurSituationString(), "1|Order,0/3|Exp,500/500");

    // One order short still refuses; exactly 3 of 3 is enough.
    Park().orderFinishedTimes = 2;
    EXPECT_FALSE(Rating().CanUpgradeEvaluationSystem().result);
    Park().orderFinishedTimes = 3;
    ASSERT_TRUE(Rating().TryUpgradeLevelOfEvaluationSystem().result);
    EXPECT_EQ(Rating().GetEvaluationSystemLevel(), 2);
    EXPECT_EQ(game::ItemDataHandler::Instance().GetOwnCoin(), BigNumber(5000));
    EXPECT_EQ(unlocked, (std::vector<int>{60003}));
    EXPECT_NE(ParkFile().find(R"("evaluationSystemLevel":2)"), std::string::npos);
    const std::string report = "ReportUserWhenUpgrade " + game::UserDataHandler::Instance().GetUserId() + " 2 5000";
    // Comparing the whole list shows a single report, carrying the new level 2.
    EXPECT_EQ(game::SdkMgr::Instance().calls, (std::vector<std::string>{report}));
    // The report string still shows the check made before the rise.
    EXPECT_EQ(Rating().GetCurSituationString(), "2|Order,3/3|Exp,500/500");

    // Level 3 lists "-1" for its conditions and rewards: nothing is asked, nothing is granted.
    ASSERT_TRUE(Rating().CanUpgradeEvaluationSystem().result);
    // The check just made found no conditions and replaced the older text, leaving the level
    // alone.
    EXPECT_EQ(Rating().GetCurSituationString(), "2");
    ASSERT_TRUE(Rating().TryUpgradeLevelOfEvaluationSystem().result);
    EXPECT_EQ(Rating().GetEvaluationSystemLevel(), 3);
    EXPECT_EQ(game::ItemDataHandler::Instance().GetOwnCoin(), BigNumber(5000));
    EXPECT_EQ(unlocked.size(), 1u);
}

TEST_F(RatingTest, TheLastLevelRefusesAndReportsTheLevelAlone) {
    Start();
    // The level is written directly, so the rewards of the levels passed over are not granted.
    Park().evaluationSystemLevel = 3;
    EXPECT_EQ(Rating().CanUpgradeEvaluationSystem().msg, "条件不满足");
    EXPECT_EQ(Rating().GetCurSituationString(), "3|Mascot,0/2");
    game::EvaluationSystemDto view = Rating().GetEvaluationSystemDto();
    EXPECT_EQ(view.nextLevelName, "rating_name_4");
    ASSERT_TRUE(view.nextLevelReward.has_value());
    // The view at level 3 describes level 4, whose one reward is the 100 coins.
    EXPECT_EQ(view.nextLevelReward->size(), 1u);

    Park().mascotTotalSuccGenerateGuestNum = 2;
    ASSERT_TRUE(Rating().TryUpgradeLevelOfEvaluationSystem().result);
    EXPECT_TRUE(Rating().IsMaxLevel());
    EXPECT_EQ(Rating().CanUpgradeEvaluationSystem().msg, "已满级，无法升级");
    EXPECT_EQ(Rating().GetCurSituationString(), "4");
    EXPECT_EQ(game::MainDataHandler::Instance().BuildReportFields().back(),
              (std::pair<std::string, std::string>{"evaluation", "4"}));
}

}  // namespace
