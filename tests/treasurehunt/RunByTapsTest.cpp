#include <set>
#include <string>

#include "game/core/config/TreasureHuntConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/treasurehunt/TreasureHuntGameOverWindow.h"
#include "game/treasurehunt/TreasureHuntLoseWindow.h"
#include "game/treasurehunt/TreasureHuntViewAllGetAwardWindow.h"
#include "treasurehunt/HuntRunFixture.h"

namespace hunt_test {
namespace {

using Reward = game::TreasureHuntRewardPieceTypeEnum;

class RunByTapsTest : public HuntRunTest {
protected:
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
    PlayLevelOne();
    PlayLevelTwo();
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


// One coin, then the cash-out: the coins of 60 seconds of income, no flags, and the skip button closes the overview.
TEST_F(RunByTapsTest, CashingOutAfterOneCoinGrantsItsCoins) {
    Open();
    const double coins = Owned(50000);
    StartFreeRun();
    EXPECT_FALSE(Game()->gainBtn->gameObject().activeSelf()) << "nothing to cash out yet";
    TapTile(Reward(Reward::Coin));
    ASSERT_TRUE(Game()->gainBtn->gameObject().activeSelf());
    Tap(Game()->gainBtn.Get());
    ASSERT_TRUE(RunUntil([] { return Find<game::TreasureHuntViewAllGetAwardWindow>() != nullptr; }, 2));
    EXPECT_NEAR(Owned(50000) - coins, kIncome, 1e-6);
    EXPECT_EQ(services->Count("GamePlay_HuntStage1Leave"), 1);
    auto* overview = Find<game::TreasureHuntViewAllGetAwardWindow>();
    RunSeconds(2);
    EXPECT_FALSE(overview->flag1->gameObject().activeSelf());
    EXPECT_TRUE(overview->notBigAwardObj->gameObject().activeSelf());
    EXPECT_EQ(overview->smallAwardItemParent->childCount(), 1u);
    Tap(overview->skipAniBtn.Get());
    RunSeconds(0.5f);
    EXPECT_EQ(Find<game::TreasureHuntViewAllGetAwardWindow>(), nullptr);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_NEAR(Owned(50000) - coins, kIncome, 1e-6);
}

// A bomb, then giving up: nothing is granted, the start window is back and the loss is reported once.
TEST_F(RunByTapsTest, ForfeitingAfterABombGrantsNothing) {
    Open();
    CountRunEvents();
    const double coins = Owned(50000);
    StartFreeRun();
    TapTile(Reward(Reward::Coin));
    TapTile(Bomb());
    ASSERT_TRUE(WaitForLoseWindow());
    auto* lose = Find<game::TreasureHuntLoseWindow>();
    EXPECT_EQ(lose->smallAwardItemParent->childCount(), 1u);
    EXPECT_TRUE(lose->notBigAwardObj->gameObject().activeSelf());
    eng::Ref<eng::Button> giveUp = lose->closeBtn;
    Tap(giveUp.Get());
    if (giveUp) giveUp->onClick.Invoke();
    RunSeconds(1);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(Find<game::TreasureHuntLoseWindow>(), nullptr);
    EXPECT_EQ(CountOf<game::GoTreasureHuntWindow>(), 1);
    EXPECT_EQ(Owned(50000), coins);
    EXPECT_EQ(services->Count("GamePlay_HuntStage1Lose"), 1);
    EXPECT_EQ(runEvents, (std::vector<bool>{true, false}));
}

// A bomb with the level's last step: the revive passes the level at once and once. A bomb after the revive shows the
// panel, whose button ends the run.
TEST_F(RunByTapsTest, ALastStepBombIsPassedByTheReviveAndASecondBombEndsTheRun) {
    Open();
    StartFreeRun();
    TapTile(Reward(Reward::Coin));
    TapTile(Reward(Reward::Material));
    TapTile(Bomb());
    ASSERT_TRUE(WaitForLoseWindow());
    EXPECT_TRUE(Game()->isEndTickBrom) << "the pass came while the bomb went off";
    Tap(Find<game::TreasureHuntLoseWindow>()->adBtn.Get());
    RunSeconds(0.2f);
    EXPECT_EQ(Find<game::TreasureHuntLoseWindow>(), nullptr);
    for (int i = 0; i < 200 && Game() && Game()->curLevel <= 2; ++i) eng::Engine::RunFrame(0.05f);
    ASSERT_EQ(Game()->curLevel, 2) << "passed once";
    ASSERT_TRUE(WaitForPlay());
    EXPECT_EQ(Plate()->CurStepNum(), 0);
    TapTile(Bomb());
    ASSERT_TRUE(RunUntil([] { return Game()->gameOverWindow->gameObject().activeSelf(); }, 3));
    RunSeconds(0.5f);
    EXPECT_EQ(Find<game::TreasureHuntLoseWindow>(), nullptr) << "the revive is offered once";
    eng::Ref<eng::Button> back = Game()->gameOverWindow->closeBtn;
    Tap(back.Get());
    if (back) back->onClick.Invoke();
    RunSeconds(0.5f);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(CountOf<game::GoTreasureHuntWindow>(), 1);
    EXPECT_EQ(services->Count("GamePlay_HuntStage2Lose"), 1);
}

// A failed revive ad leaves the lose window open with its toast; the board stays locked.
TEST_F(RunByTapsTest, AFailedReviveAdKeepsTheLoseWindow) {
    Open();
    StartFreeRun();
    TapTile(Bomb());
    ASSERT_TRUE(WaitForLoseWindow());
    services->adsWatched = false;
    auto* lose = Find<game::TreasureHuntLoseWindow>();
    Tap(lose->adBtn.Get());
    RunSeconds(0.3f);
    EXPECT_NE(Find<game::TreasureHuntLoseWindow>(), nullptr);
    EXPECT_EQ(Count(Toasts(), "广告复活失败"), 1);
    EXPECT_TRUE(Game()->isGameOver);
    services->adsWatched = true;
    Tap(lose->adBtn.Get());
    RunSeconds(0.3f);
    EXPECT_EQ(Find<game::TreasureHuntLoseWindow>(), nullptr);
    EXPECT_FALSE(Game()->isGameOver);
    EXPECT_EQ(services->adRequests, 2);
}

// A tap on the start button while the window is already closing spends nothing more and opens one run.
TEST_F(RunByTapsTest, ASucceededStartMakesTheStartButtonsInert) {
    Open();
    CountRunEvents();
    OpenStartWindow();
    auto* start = Find<game::GoTreasureHuntWindow>();
    Tap(start->goBtn.Get());
    if (Find<game::GoTreasureHuntWindow>()) Tap(start->goBtn.Get());
    ASSERT_TRUE(RunUntil([] { return Game() != nullptr; }, 3));
    RunSeconds(1);
    EXPECT_EQ(Park().treasureHuntFreeStartRemainTimes, 2);
    EXPECT_EQ(CountOf<game::TreasureHuntWindow>(), 1);
    EXPECT_EQ(runEvents, (std::vector<bool>{true}));
}

// The ad start: one request however often it is tapped; the run opens only when the start was counted.
TEST_F(RunByTapsTest, AnAdStartOpensTheRunOnlyWhenItIsCounted) {
    Open();
    Park().treasureHuntFreeStartRemainTimes = 0;
    Park().treasureHuntFreeStartTimestamp = now_;
    OpenStartWindow();
    auto* start = Find<game::GoTreasureHuntWindow>();
    ASSERT_TRUE(start->adGoBtn->gameObject().activeSelf());
    EXPECT_EQ(services->Count("Ad_HuntGoButtonShow"), 1);
    // The day's fifth ad start is made elsewhere while this ad plays.
    start->adGoBtn->onClick.Invoke();
    EXPECT_EQ(services->adRequests, 1);
    game::EveryDayStorageDataHandler::Instance().SayData("TreasureHuntStartAdTimes", 5);
    RunSeconds(0.3f);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(Count(Toasts(), "Ad Join Lose"), 1);
    game::EveryDayStorageDataHandler::Instance().SayData("TreasureHuntStartAdTimes", 2);
    start->adGoBtn->onClick.Invoke();
    start->adGoBtn->onClick.Invoke();
    EXPECT_EQ(services->adRequests, 2) << "the button waits for its ad";
    ASSERT_TRUE(RunUntil([] { return Game() != nullptr; }, 3));
    EXPECT_EQ(Hunt().GetTreasureHuntStartAdTimesToday(), 3);
    EXPECT_EQ(services->Count("Ad_HuntGoButtonClicked"), 2);
}

// A cash-out while the last level's reward flies in ends the run there: one grant, one overview, not cleared.
TEST_F(RunByTapsTest, ACashOutDuringTheLastLevelsRewardGrantsOnce) {
    Open();
    const double coins = Owned(50000);
    StartFreeRun();
    PlayLevelOne();
    PlayLevelTwo();
    RunSeconds(1.6f);  // the pass has begun: the level's reward is on its way
    Game()->gainBtn->onClick.Invoke();
    RunSeconds(3);
    EXPECT_EQ(CountOf<game::TreasureHuntViewAllGetAwardWindow>(), 1);
    EXPECT_FALSE(Find<game::TreasureHuntViewAllGetAwardWindow>()->flag1->gameObject().activeSelf());
    EXPECT_NEAR(Owned(50000) - coins, 4.5 * kIncome, 1e-6);
    EXPECT_EQ(Owned(53103), 1);
    EXPECT_EQ(services->Count("GamePlay_HuntStageWin"), 0);
    EXPECT_EQ(services->Count("GamePlay_HuntStage2Leave"), 1);
}

// The overview's background, its text and the skip-as-close all end it, and only the first tap counts.
TEST_F(RunByTapsTest, TheOverviewClosesOnce) {
    Open();
    CountRunEvents();
    StartFreeRun();
    TapTile(Reward(Reward::Coin));
    Tap(Game()->gainBtn.Get());
    ASSERT_TRUE(RunUntil([] { return Find<game::TreasureHuntViewAllGetAwardWindow>() != nullptr; }, 2));
    RunSeconds(2);
    auto* overview = Find<game::TreasureHuntViewAllGetAwardWindow>();
    // All three in one frame, before the first close has taken the window away.
    for (eng::Button* b : {overview->bgBtn.Get(), overview->explainTxt.Get(), overview->skipAniBtn.Get()}) b->onClick.Invoke();
    RunSeconds(0.5f);
    EXPECT_EQ(runEvents, (std::vector<bool>{true, false}));
    EXPECT_EQ(CountOf<game::GoTreasureHuntWindow>(), 0);
}

// A level the tables cannot make ends the run as a cash-out of what it holds.
TEST_F(RunByTapsTest, ALevelThatCannotBeBuiltEndsTheRunAsACashOut) {
    Open();
    auto& levels = const_cast<std::vector<game::TreasureHuntLevelConfig>&>(
        *game::TreasureHuntConfigMgr::Instance().GetAllTreasureHuntLevelConfigs());
    levels[1].rewardPieceRange.clear();
    testutil::LogCapture logs;
    const double coins = Owned(50000);
    StartFreeRun();
    TapTile(Reward(Reward::Coin));
    TapTile(Reward(Reward::Material));
    TapTile(Reward(Reward::SnowSculpture));
    ASSERT_TRUE(RunUntil([] { return Find<game::TreasureHuntViewAllGetAwardWindow>() != nullptr; }, 10));
    EXPECT_TRUE(logs.Contains("寻宝第2关无法生成: rewardPieceRange is empty"));
    EXPECT_NEAR(Owned(50000) - coins, 2.5 * kIncome, 1e-6);
    EXPECT_EQ(Owned(51000), 2);
}


// The tutorial's free revive comes before the last-step bomb's pending pass: the level passes at once, once, and
// no ad is asked for.
TEST_F(RunByTapsTest, TheTutorialsFreeReviveOfALastStepBombPassesTheLevelOnce) {
    Open();
    StartFreeRun();
    TapTile(Reward(Reward::Coin));
    TapTile(Reward(Reward::Material));
    TapTile(Bomb());
    ASSERT_TRUE(RunUntil([] { return Find<game::TreasureHuntLoseWindow>() != nullptr; }, 3));
    auto* lose = Find<game::TreasureHuntLoseWindow>();
    int handled = 0;
    lose->ShowFreeBtnForTutorial([&] { ++handled; });
    ASSERT_TRUE(Plate()->HasPendingPass()) << "the bomb came before the pass was due";
    // The tutorial's tap, while the window still reveals itself.
    lose->freeBtn->onClick.Invoke();
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(Plate()->HasPendingPass());
    RunSeconds(4);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->curLevel, 2);
    EXPECT_EQ(services->adRequests, 0);
    EXPECT_EQ(services->Count("Ad_HuntReviveButtonClicked"), 0);
    ASSERT_TRUE(WaitForPlay());
    EXPECT_EQ(Game()->curLevel, 2);
}


// The board takes its laid-out pieces column by column (piece k at column k / n, row k % n); after the shifts every
// tile stands on the cell the grid gives it.
TEST_F(RunByTapsTest, TheBoardFillsColumnByColumnAndShiftsKeepGridAndTilesTogether) {
    Open();
    StartFreeRun();
    std::vector<game::TreasureHuntPieceDto> pieces(9);
    for (int k = 0; k < 9; ++k) {
        pieces[static_cast<size_t>(k)].id = 100 + k;
        pieces[static_cast<size_t>(k)].pieceType = game::TreasureHuntPieceTypeEnum::FunctionPiece;
        pieces[static_cast<size_t>(k)].functionPieceId = game::TreasureHuntFunctionPieceIdEnum::Blank;
    }
    Plate()->StartCreateChess(pieces);
    RunSeconds(game::TreasureHuntServicesStandIn::PreviewAwardSeconds + 0.5f);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(Plate()->TileAt(k % 3, k / 3)->data.id, 100 + k) << "piece " << k;
    ASSERT_TRUE(WaitForPlay());
    std::set<int> ids;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* tile = Plate()->TileAt(r, c);
            ids.insert(tile->data.id);
            eng::Vector2 cell = Plate()->CellPos(r, c);
            EXPECT_NEAR(tile->transform().localPosition().x, cell.x, 0.01f) << r << "," << c;
            EXPECT_NEAR(tile->transform().localPosition().y, cell.y, 0.01f) << r << "," << c;
        }
    EXPECT_EQ(ids.size(), 9u);
}


// Taps open 7 s after the level's preview without shifts, 8 with only rows or only columns, 9 with both.
TEST_F(RunByTapsTest, TapsOpenAfterTheMemorisePhaseAndItsShifts) {
    Open();
    auto& levels = const_cast<std::vector<game::TreasureHuntLevelConfig>&>(
        *game::TreasureHuntConfigMgr::Instance().GetAllTreasureHuntLevelConfigs());
    std::set<int> seen;
    for (int run = 0; run < 12 && seen.size() < 3; ++run) {
        levels[0].movePieceTimes = run == 0 ? 0 : 3;
        testutil::LogCapture logs;
        OpenStartWindow();
        Tap(Find<game::GoTreasureHuntWindow>()->goBtn.Get());
        ASSERT_TRUE(RunUntil([] { return Game() && Game()->passAwardIcon->gameObject().activeSelf(); }, 5));
        float waited = 0;
        for (; waited < 12 && Game()->notTickMask->gameObject().activeSelf(); waited += 0.05f) eng::Engine::RunFrame(0.05f);
        const bool rows = logs.Contains("行移动的数量"), cols = logs.Contains("列移动的数量");
        const int expected = 7 + (rows ? 1 : 0) + (cols ? 1 : 0);
        EXPECT_NEAR(waited, static_cast<float>(expected), 0.11f) << "rows " << rows << " columns " << cols;
        seen.insert(expected);
        Game()->Close();
        RunSeconds(0.5f);
        Park().treasureHuntFreeStartRemainTimes = 3;
    }
    EXPECT_EQ(seen, (std::set<int>{7, 8, 9}));
}

}  // namespace
}  // namespace hunt_test
