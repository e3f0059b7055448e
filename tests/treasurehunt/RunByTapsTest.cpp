#include <string>

#include "game/core/events/EventMgr.h"
#include "game/treasurehunt/TreasureHuntGameOverWindow.h"
#include "game/treasurehunt/TreasureHuntLoseWindow.h"
#include "game/treasurehunt/TreasureHuntViewAllGetAwardWindow.h"
#include "treasurehunt/HuntRunFixture.h"

namespace hunt_test {
namespace {

using Reward = game::TreasureHuntRewardPieceTypeEnum;

class RunByTapsTest : public HuntRunTest {
protected:
    void StartFreeRun() {
        OpenStartWindow();
        auto* start = Find<game::GoTreasureHuntWindow>();
        ASSERT_NE(start, nullptr);
        Tap(start->goBtn.Get());
        ASSERT_TRUE(RunUntil([] { return Game() != nullptr; }, 3));
        ASSERT_TRUE(WaitForPlay());
    }
    void CountRunEvents() {
        game::EventMgr::Instance().treasureHuntStartOrEnd.AddListener(eng::Delegate<bool>::Static(
            "runEvents", [this](bool isStart) { runEvents.push_back(isStart); }));
    }
    std::vector<bool> runEvents;
};

// The fixture's two levels cleared by taps: level 1 coin, material and sculpture; level 2 two sculptures, a
// material and coins. The clearance rewards (90 s of coins, sculpture 53103) join them; everything arrives once.
TEST_F(RunByTapsTest, AClearedRunGrantsEverythingOnce) {
    Open();
    CountRunEvents();
    const double coins = Owned(50000);
    StartFreeRun();
    EXPECT_EQ(Park().treasureHuntFreeStartRemainTimes, 2);
    TapTile(Reward(Reward::Coin));
    TapTile(Reward(Reward::Material));
    TapTile(Reward(Reward::SnowSculpture));
    ASSERT_TRUE(RunUntil([] { return Game() && Game()->curLevel == 2; }, 10));
    ASSERT_TRUE(WaitForPlay());
    TapTile(Reward(Reward::SnowSculpture, 53102));
    TapTile(Reward(Reward::SnowSculpture, 53102));
    TapTile(Reward(Reward::Material, 51001));
    TapTile(Reward(Reward::Coin));
    ASSERT_TRUE(RunUntil([] { return Find<game::TreasureHuntViewAllGetAwardWindow>() != nullptr; }, 10));
    RunSeconds(2);
    EXPECT_NEAR(Owned(50000) - coins, 4.5 * kIncome, 1e-6);
    EXPECT_NEAR(4.5 * kIncome, 5940.9, 0.01);
    EXPECT_EQ(Owned(51000), 2);
    EXPECT_EQ(Owned(51001), 1);
    EXPECT_EQ(Owned(53101), 1);
    EXPECT_EQ(Owned(53102), 2);
    EXPECT_EQ(Owned(53103), 1);
    EXPECT_EQ(TextOf(Awards()->coinNumTxt), "5940");
    EXPECT_EQ(TextOf(Awards()->materialNumTxt), "3");
    EXPECT_EQ(TextOf(Awards()->snowSculptureNumTxt), "4");
    EXPECT_EQ(services->Count("GamePlay_HuntStageWin"), 1);

    auto* overview = Find<game::TreasureHuntViewAllGetAwardWindow>();
    EXPECT_EQ(overview->smallAwardItemParent->childCount(), 3u);
    EXPECT_EQ(overview->awardItemParent->childCount(), 4u);
    EXPECT_EQ(overview->canMoveItemsObj->sizeDelta().x, 660);
    EXPECT_EQ(overview->canMoveItemsObj->sizeDelta().y, 496);
    EXPECT_TRUE(overview->flag1->gameObject().activeSelf());
    EXPECT_TRUE(overview->flag2->gameObject().activeSelf());
    Tap(overview->bgBtn.Get());
    RunSeconds(0.5f);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(Find<game::TreasureHuntViewAllGetAwardWindow>(), nullptr);
    EXPECT_NEAR(Owned(50000) - coins, 4.5 * kIncome, 1e-6) << "granted once";
    EXPECT_EQ(runEvents, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace hunt_test
