/*
 * Plays the treasure hunt tutorial by simulated taps, from the unlock at experience 230 or from a
 * restart that resumes it, and checks the ways its guided run can end: a free revive after a loss,
 * or a cash-out. PlayToTheGuidedRun brings each test to the moment the board takes taps, and the
 * test then picks a bomb or a reward by the tile's data to steer the ending. The tutorial is
 * recorded as passed at the free start but keeps running until the ending, so passed and running
 * are checked separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "game/core/events/EventMgr.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/treasurehunt/GoTreasureHuntWindow.h"
#include "game/treasurehunt/TreasureHuntChessItem.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"
#include "game/treasurehunt/TreasureHuntLoseWindow.h"
#include "game/treasurehunt/TreasureHuntPlate.h"
#include "game/treasurehunt/TreasureHuntTipsPage.h"
#include "game/treasurehunt/TreasureHuntViewAllGetAwardWindow.h"
#include "game/treasurehunt/TreasureHuntWindow.h"
#include "game/ui/RightBottomButtonMgr.h"
#include "tests/tutorials2a/FeatureTutorialFixture.h"

namespace {

using Strings = std::vector<std::string>;
using tutorials2a_test::FeatureTutorialTest;

class TreasureHuntTutorialTest : public FeatureTutorialTest {
protected:
    // The tutorials that count as passed before the hunt; its own key must stay out, which
    // PlayToTheGuidedRun confirms with a count of 0 before the free start.
    static Strings Before() {
        Strings passed = EarlierTutorials();
        for (const char* key : {"airPlane", "materialGather", "Order"}) passed.push_back(key);
        return passed;
    }
    // The first open window of the type, or null when there is none, which lets the waits below
    // use it as their condition.
    template <class W>
    static W* FindWindow() {
        for (W* w : eng::GameObject::FindObjectsOfType<W>()) return w;
        return nullptr;
    }
    static game::TreasureHuntWindow* Game() { return FindWindow<game::TreasureHuntWindow>(); }
    // Null without a hunt window and also while the window has no plate yet.
    static game::TreasureHuntPlate* Plate() { return Game() ? Game()->gamePlate.Get() : nullptr; }
    // Searches row by row for the first tile that is not yet ticked and whose data fits. It reads
    // what the player cannot see, so a test gets its bomb or reward wherever the board has put it;
    // null if there is no plate or no match.
    static game::TreasureHuntChessItem* TileWith(const std::function<bool(const game::TreasureHuntPieceDto&)>& wanted) {
        game::TreasureHuntPlate* plate = Plate();
        if (!plate) return nullptr;
        for (int r = 0; r < plate->BoardSize(); ++r)
            for (int c = 0; c < plate->BoardSize(); ++c)
                if (auto* tile = plate->TileAt(r, c); tile && !tile->isTick && wanted(tile->data)) return tile;
        return nullptr;
    }
    bool WaitForPlay() {
        // Ready means the window exists, its mask is off, isUnChuessFunc is not set and the plate
        // has a board. The order matters, as each check guards the access after it; the wait gives
        // up after 30 s.
        return RunUntil([] {
            auto* g = Game();
            return g && g->notTickMask && !g->notTickMask->gameObject().activeSelf() && !g->isUnChuessFunc &&
                   Plate() && Plate()->BoardSize() > 0;
        }, 30);
    }
    // Counts instead of searching, so that a key recorded twice shows up.
    static int PassedCount() {
        return static_cast<int>(std::count(Passed().begin(), Passed().end(), std::string("treasureHunt")));
    }

    // A save with the hunt unlocked and its tutorial not passed, as a run that ended before the free start leaves
    // it; then the next start.
    void BootResumed() {
        BootWith(Before(), false);
        // Writes the state directly instead of playing up to it: unlocked, at experience 230,
        // tutorial not passed. It has to be saved before the shutdown, because the second boot
        // starts from the save.
        game::GamePlayDataHandler::Instance().Storage().isUnlockTreasureHunt = true;
        game::ItemDataHandler::Instance().GetOwnItemByItemId(game::BigNumItemData::EXP).num = game::BigNumber(230);
        game::MainDataHandler::SaveLocalData();
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
        RegisterTypes();
        // Drops what the first start recorded, so that the log checks see only the resumed one.
        lines.clear();
        trace.clear();
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        // A fresh recorder, put in once the new game scene is up.
        reports = std::make_shared<tutorials2a_test::TimedReports>();
        game::TutorialSeams::Install<game::ITutorialReports>(reports);
    }

    // From the unlock (experience 229 -> 230), or from the start-up resume, to the guided run taking taps, by a
    // player's taps.
    void PlayToTheGuidedRun(bool resumed = false, bool draw = false) {
        // A resumed run ignores draw, since BootResumed boots without drawing.
        if (resumed) BootResumed();
        else BootWith(Before(), draw);
        auto& hunt = game::TreasureHuntDataHandler::Instance();
        // Both values are taken before the free start and compared once the run is up: the guided
        // run must use up no regular free start and must not count as a start. The seconds in
        // recover are needed only for the call.
        int64_t recover = 0;
        const int free = hunt.GetFreeStartRemainTimesAndSecToRecover(recover);
        const int starts = hunt.GetTreasureHuntTotalStartTimes();
        auto owner = std::make_shared<int>(0);
        // Counts the completion events up to the guided run. The listener is taken off at the end
        // of this method, so an event sent at the tutorial's real end no longer counts.
        eng::Delegate<> counter = eng::Delegate<>::Lambda(owner, "huntTutorialDone", [this] { ++earlyCompletes; });
        game::EventMgr::Instance().treasureHuntTutorialComplete.AddListener(counter);
        // Only the fresh run crosses from 229 to 230; the resumed one has loaded 230 and must
        // start the tutorial by itself.
        if (!resumed) ReachExpFrom(229);
        ASSERT_TRUE(hunt.IsUnlockTreasureHunt());

        ASSERT_TRUE(WaitForWord("tutorialTreasureHunt1", 20));
        eng::Button* huntBtn = game::RightBottomButtonMgr::instance->GetTreasureHuntBtnForTutorial()->GetBtn();
        EXPECT_TRUE(FingerShown());
        Picture("hunt", "button");
        TapOn(huntBtn->gameObject());
        ASSERT_TRUE(WaitForWord("tutorialTreasureHunt2", 3));
        auto* start = FindWindow<game::GoTreasureHuntWindow>();
        ASSERT_NE(start, nullptr);
        // The tutorial's start is offered as free: the free button stands in place of the normal
        // one.
        EXPECT_TRUE(start->freeBtn->gameObject().activeSelf());
        EXPECT_FALSE(start->goBtn->gameObject().activeSelf());
        Picture("hunt", "freeStart");
        // 0 right before the tap and 1 right after it pin the recording to the free start itself,
        // so a player who quits during the run does not get the tutorial again.
        EXPECT_EQ(PassedCount(), 0);
        TapOn(start->freeBtn->gameObject());
        // Passed from the free start on, the run still to come.
        EXPECT_EQ(PassedCount(), 1);
        EXPECT_EQ(earlyCompletes, 1);
        EXPECT_TRUE(Running());
        // The rules page comes between the free start and the board, and the hunt window opens
        // only after a tap on it.
        ASSERT_TRUE(RunUntil([] { return FindWindow<game::TreasureHuntTipsPage>() != nullptr; }, 3));
        Seconds(1);
        Picture("hunt", "rules");
        TapScreenCentre();
        ASSERT_TRUE(RunUntil([] { return Game() != nullptr; }, 3));
        ASSERT_TRUE(WaitForPlay());
        EXPECT_EQ(hunt.GetFreeStartRemainTimesAndSecToRecover(recover), free);
        EXPECT_EQ(hunt.GetTreasureHuntTotalStartTimes(), starts);
        game::EventMgr::Instance().treasureHuntTutorialComplete.RemoveListener(counter);
    }

    // The count must still be 1: the tutorial was recorded at the free start, and its end must not
    // add it a second time.
    void ExpectCompleted(const Strings& events) {
        EXPECT_FALSE(Running());
        EXPECT_EQ(reports->events, events);
        EXPECT_EQ(reports->sdk, (Strings{"start", "complete 10 treasureHunt"}));
        EXPECT_EQ(PassedCount(), 1);
    }

    // Starts at 0 for each test, as googletest builds a new fixture object every time.
    int earlyCompletes = 0;
};

// Resumed at start-up: the tutorial runs with the start-up queue's continuation, whose offline-profit step comes
// only after the completion.
TEST_P(TreasureHuntTutorialTest, ResumedAtStartUpTheOfflineStepWaitsForIt) {
    PlayToTheGuidedRun(true);
    EXPECT_TRUE(Logged("继续寻宝新手引导"));
    // The offline-profit step must not have been logged yet. The check is repeated after the loss,
    // since only the revive tap may release the queue.
    EXPECT_EQ(Find("action queue: offline profit"), std::string::npos);
    game::TreasureHuntChessItem* bomb = TileWith([](const game::TreasureHuntPieceDto& p) { return p.IsBomb(); });
    ASSERT_NE(bomb, nullptr);
    TapOn(bomb->notViewBtn->gameObject());
    ASSERT_TRUE(WaitForWord("tutorialTreasureHunt3", 5));
    EXPECT_EQ(Find("action queue: offline profit"), std::string::npos);
    Seconds(1.2f);
    TapOn(FindWindow<game::TreasureHuntLoseWindow>()->freeBtn->gameObject());
    EXPECT_FALSE(Running());
    EXPECT_NE(Find("action queue: offline profit"), std::string::npos);
    EXPECT_EQ(PassedCount(), 1);
}

// The guided run's first loss ends the tutorial at the free revive.
TEST_P(TreasureHuntTutorialTest, EndsAtTheFirstLossWithAFreeRevive) {
    PlayToTheGuidedRun(false, true);
    // Tapping a bomb first makes the loss certain on the first move.
    game::TreasureHuntChessItem* bomb = TileWith([](const game::TreasureHuntPieceDto& p) { return p.IsBomb(); });
    ASSERT_NE(bomb, nullptr);
    TapOn(bomb->notViewBtn->gameObject());
    ASSERT_TRUE(WaitForWord("tutorialTreasureHunt3", 5));
    auto* lose = FindWindow<game::TreasureHuntLoseWindow>();
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(FingerShown());
    Seconds(1.2f);
    Picture("hunt", "revive");
    TapOn(lose->freeBtn->gameObject());
    Seconds(0.5f);
    EXPECT_EQ(FindWindow<game::TreasureHuntLoseWindow>(), nullptr);
    EXPECT_NE(Game(), nullptr) << "the run goes on revived";
    // The fourth event belongs to the revive; the cash-out test expects the same list without it.
    ExpectCompleted({"TutorialTreasureHunt1", "TutorialTreasureHunt2", "TutorialTreasureHunt3",
                     "TutorialTreasureHunt4"});
}

// A run cashed out before any loss ends the tutorial at the award overview, without the revive step.
TEST_P(TreasureHuntTutorialTest, ACashOutEndsItWithoutTheRevive) {
    PlayToTheGuidedRun();
    // A reward has to be found first, as the test waits for the gain button to become active after
    // this tap.
    game::TreasureHuntChessItem* reward = TileWith(
        [](const game::TreasureHuntPieceDto& p) { return p.pieceType == game::TreasureHuntPieceTypeEnum::RewardPiece; });
    ASSERT_NE(reward, nullptr);
    TapOn(reward->notViewBtn->gameObject());
    ASSERT_TRUE(RunUntil([] { return Game()->gainBtn->gameObject().activeSelf(); }, 3));
    Seconds(0.5f);
    TapOn(Game()->gainBtn->gameObject());
    ASSERT_TRUE(RunUntil([] { return FindWindow<game::TreasureHuntViewAllGetAwardWindow>() != nullptr; }, 5));
    Seconds(1);
    // Ends with three events: without a loss there is no revive step to report, but the tutorial
    // still counts as complete.
    ExpectCompleted({"TutorialTreasureHunt1", "TutorialTreasureHunt2", "TutorialTreasureHunt3"});
}

// Runs every test of the fixture once per language.
INSTANTIATE_TEST_SUITE_P(Languages, TreasureHuntTutorialTest,
                         ::testing::Values(tutorials2a_test::Language{game::LanguageEnum::en, "en"},
                                           tutorials2a_test::Language{game::LanguageEnum::cn, "cn"}),
                         tutorials2a_test::LanguageName);

}  // namespace
