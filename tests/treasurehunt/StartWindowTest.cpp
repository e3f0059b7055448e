/*
 * Drives the hunt's start window through its buttons and checks what it shows: free starts left,
 * the countdown, the start button on offer, the previews and the tutorial's button. A test
 * prepares the save, the day's counters and the clock before opening the window. Two kinds of time
 * are in play: now_ is the date the test sets by hand, while RunSeconds runs the frames that make
 * the countdown tick.
 */
#include <string>

#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "treasurehunt/HuntRunFixture.h"

namespace hunt_test {
namespace {

using StartWindowTest = HuntRunTest;

// The count, the button and the countdown on a manual clock: two starts spent at T0 and T0 + 600 s.
TEST_F(StartWindowTest, TheWindowShowsStartsLeftAndTheNextOnesCountdown) {
    Open();
    const int64_t t0 = now_;
    ASSERT_TRUE(Hunt().TryUseFreeStartOneTime().result);
    now_ = t0 + 600;
    ASSERT_TRUE(Hunt().TryUseFreeStartOneTime().result);
    now_ = t0 + 900;
    OpenStartWindow();
    auto* start = Find<game::GoTreasureHuntWindow>();
    EXPECT_EQ(TextOf(start->freeNumTxt), "(1/3)");
    EXPECT_TRUE(start->goBtn->gameObject().activeSelf());
    EXPECT_TRUE(start->remainTimeTxt->gameObject().activeSelf());
    // 900 s of the period are left, which is 15:00, and one second has ticked away by the time the
    // text is read.
    EXPECT_EQ(TextOf(start->remainTimeTxt), "Next free start in 14:59");
    start->Close();
    RunSeconds(0.5f);

    // The window was closed first, so that opening it again takes the count from the new time.
    now_ = t0 + 1800;
    OpenStartWindow();
    start = Find<game::GoTreasureHuntWindow>();
    EXPECT_EQ(TextOf(start->freeNumTxt), "(2/3)");
    // Opening the window is enough to credit the start that was due and move the stamp on by one
    // period.
    EXPECT_EQ(Park().treasureHuntFreeStartTimestamp, t0 + 1800);
    EXPECT_EQ(TextOf(start->remainTimeTxt), "Next free start in 29:59");
    RunSeconds(2);
    EXPECT_EQ(TextOf(start->remainTimeTxt), "Next free start in 29:57") << "one second at a time";
}

// A countdown that ends refreshes the buttons: the returned start is shown and the countdown goes.
TEST_F(StartWindowTest, ACountdownThatEndsRefreshesTheButtons) {
    Open();
    Park().treasureHuntFreeStartRemainTimes = 0;
    // Leaves 65 s of the 1800 s period, so after the first tick the window reads 01:04.
    Park().treasureHuntFreeStartTimestamp = now_ - 1800 + 65;
    OpenStartWindow();
    auto* start = Find<game::GoTreasureHuntWindow>();
    EXPECT_EQ(TextOf(start->remainTimeTxt), "Next free start in 01:04");
    EXPECT_FALSE(start->goBtn->gameObject().activeSelf());
    // Both times must move: RunSeconds brings the countdown to its end, and now_ makes the start
    // due when the window then refreshes.
    now_ += 66;
    RunSeconds(66);
    EXPECT_TRUE(start->goBtn->gameObject().activeSelf());
    EXPECT_EQ(TextOf(start->freeNumTxt), "(1/3)");
}

// Exactly one way to start: free, else a card, else an ad (fewer than 5 ad starts and 20 ads today), else none.
TEST_F(StartWindowTest, OneStartButtonInTheirOrder) {
    Open();
    // The last field is the object name of the one button expected. The ad rows sit at the limits:
    // 19 ads today still allow an ad start, 20 refuse it, and five ad starts refuse it even with
    // no ads counted.
    struct Case {
        const char* name;
        int free, cards, adStarts, adsToday;
        const char* shown;
    } cases[] = {
        {"free before a card", 1, 1, 0, 0, "GoBtn"},
        {"a card", 0, 1, 0, 0, "FuncGoBtn"},
        {"an ad", 0, 0, 2, 19, "AdGoBtn"},
        {"five ad starts", 0, 0, 5, 0, "UnGoBtn"},
        {"twenty ads", 0, 0, 2, 20, "UnGoBtn"},
    };
    for (const auto& c : cases) {
        Park().treasureHuntFreeStartRemainTimes = c.free;
        // Starts a fresh period, so that a count of 0 stays 0 when the window opens; a stopped
        // clock would be filled up at once.
        Park().treasureHuntFreeStartTimestamp = now_;
        // Sets the number outright, so cards don't add up from row to row.
        Items().GetOwnItemByItemId(52800).num = game::BigNumber(c.cards);
        auto& daily = game::EveryDayStorageDataHandler::Instance();
        daily.SayData("TreasureHuntStartAdTimes", static_cast<float>(c.adStarts));
        daily.SayData("EveryDaySeeAdMaxTime", static_cast<float>(c.adsToday));
        OpenStartWindow();
        auto* start = Find<game::GoTreasureHuntWindow>();
        std::vector<std::string> shown;
        // Collects every active one of the four, so a second button showing beside the right one
        // fails the comparison too.
        for (eng::Button* b : {start->goBtn.Get(), start->funcGoBtn.Get(), start->adGoBtn.Get(), start->unGoBtn.Get()})
            if (b->gameObject().activeSelf()) shown.push_back(b->gameObject().name());
        EXPECT_EQ(shown, std::vector<std::string>{c.shown}) << c.name;
        // The no-start button still takes taps and answers with the reason.
        if (std::string(c.shown) == "UnGoBtn") {
            Tap(start->unGoBtn.Get());
            RunSeconds(0.2f);
            EXPECT_EQ(Count(Toasts(), "No starts left today"), 1) << c.name;
        }
        start->Close();
        // Longer than the other waits after a close, so that this row's toast is gone before the
        // next row counts the same text and expects exactly one.
        RunSeconds(1.5f);
    }
}

// With the sculpture zone locked its preview is greyed and locked, and tapping it explains why.
TEST_F(StartWindowTest, ALockedSculptureZoneLocksItsPreview) {
    // The argument false leaves the sculpture zone locked.
    Open(false);
    OpenStartWindow();
    auto* start = Find<game::GoTreasureHuntWindow>();
    EXPECT_TRUE(start->lockObj->gameObject().activeSelf());
    // The grey is 200 of 255, about 0.784; a float is compared with a small tolerance.
    EXPECT_NEAR(start->snowSculptureIcon->color.r, 200 / 255.0f, 1e-6);
    Tap(start->snowSculptureBtn.Get());
    RunSeconds(0.2f);
    EXPECT_EQ(Count(Toasts(), "Unlock the sculpture exhibition to find snow sculptures"), 1);
    // The locked preview answers with the toast alone; its bubble must stay closed.
    EXPECT_FALSE(start->bubble->gameObject().activeSelf());
    RunSeconds(2);  // the toast has gone
    // The lock concerns the sculpture preview only: coins still open their bubble, and the mask
    // closes it.
    Tap(start->coinBtn.Get());
    RunSeconds(0.3f);
    EXPECT_TRUE(start->bubble->gameObject().activeSelf());
    EXPECT_EQ(TextOf(start->bubbleTitleTxt), "Coins");
    Tap(start->perViewMask.Get());
    RunSeconds(0.4f);
    EXPECT_FALSE(start->bubble->gameObject().activeSelf());
}

// The tutorial's free button closes the window without spending anything or opening a run.
TEST_F(StartWindowTest, TheTutorialsFreeButtonSpendsNothing) {
    Open();
    OpenStartWindow();
    auto* start = Find<game::GoTreasureHuntWindow>();
    int completes = 0;
    // Counted rather than flagged, so a callback that runs twice would fail.
    start->ShowFreeBtnForTutorial([&] { ++completes; });
    // The ordinary free button is hidden meanwhile, since a tap on it would spend a start.
    EXPECT_FALSE(start->goBtn->gameObject().activeSelf());
    Tap(start->GetFreeBtnForTutorial());
    RunSeconds(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Find<game::GoTreasureHuntWindow>(), nullptr);
    EXPECT_EQ(Game(), nullptr);
    // All 3 starts are left and no hunt is counted for today, so the tutorial's tap bypassed the
    // start rules.
    EXPECT_EQ(Park().treasureHuntFreeStartRemainTimes, 3);
    EXPECT_EQ(Hunt().GetTreasureHuntTimesToday(), 0);
}

}  // namespace
}  // namespace hunt_test
