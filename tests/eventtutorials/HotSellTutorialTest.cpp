/*
 * Plays the hot-sell tutorial from the balloon's arrival to the free offer, then either accepts
 * the offer or closes its page early. Each test boots one experience point short, gains it, and
 * taps through two words and the balloon until the accept button is lifted above the mask.
 * Accepting starts a hot sell, which in turn holds back the next tutorial; closing the page has to
 * end the tutorial with nothing left lifted or masked. Both ways count as completed and add the
 * key to the passed list once.
 */
#include <gtest/gtest.h>

#include "game/features/events/HotSellMgr.h"
#include "game/features/events/hotsell/HotSellAirBall.h"
#include "game/features/events/hotsell/HotSellFinishWindow.h"
#include "game/features/events/hotsell/HotSellPage.h"
#include "game/state/handlers/HotSellDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "tests/eventtutorials/EventTutorialFixture.h"

namespace eventtutorials_test {
namespace {

using Strings = std::vector<std::string>;

// The hot-sell tutorial on the shipped game: experience 119 -> 120 unlocks the hot sell.
class HotSellTutorialTest : public EventTutorialTest {};

TEST_P(HotSellTutorialTest, TheBalloonComesAtOnceAndTheFreeAcceptStartsTheFirstHotSell) {
    BootBefore("hotSell", 119);
    game::HotSellMgr& hotSell = game::HotSellMgr::Instance();
    GainExp(1);
    // The text keys do not follow the order of display: tutorialHotSell2 is the first word and
    // tutorialHotSell1 the second.
    ASSERT_TRUE(WaitForWord(Text("tutorialHotSell2"), 2));
    game::HotSellAirBall* ball = hotSell.GetAirBall();
    ASSERT_NE(ball, nullptr);
    // The balloon is already at its stop position when the first word shows, so the tutorial does
    // not wait for a flight in.
    EXPECT_NEAR(ball->transform().position().x, ball->airBallStopPos.x, 1e-4);
    EXPECT_NEAR(ball->transform().position().y, ball->airBallStopPos.y, 1e-4);
    TapScreen();
    ASSERT_TRUE(WaitForWord(Text("tutorialHotSell1"), 5));
    EXPECT_TRUE(FingerShown());
    // While pointed at, the balloon is drawn on the interface's effect layer; the tap below must
    // put it back on the scene's layer.
    EXPECT_EQ(ball->skeAnim->sortingLayerName, "UIEffect");
    Picture("hotsell-balloon");

    // The tutorial taps the balloon; the free accept is pointed at once the offer has popped in.
    TapScreen();
    EXPECT_EQ(ball->skeAnim->sortingLayerName, "GameSceneTop1");
    ASSERT_TRUE(RunUntil([] { return Showing<game::HotSellPage>() != nullptr; }, 3));
    EXPECT_FALSE(FingerShown());
    // The page is open before its button can be used, so the finger is the signal that the button
    // has been lifted.
    ASSERT_TRUE(RunUntil([] { return FingerShown(); }, 5));
    game::HotSellPage1* offer = Showing<game::HotSellPage>()->hotSellPage1.Get();
    ASSERT_EQ(Overlay().LiftedCount(), 1u);
    // Compares addresses: the overlay holds the page's own button, moved into its container, and
    // not a copy.
    EXPECT_EQ(Overlay().fixSortingOrderUIContainer.Get()->transform().GetChild(0), &offer->freeAcceptBtn->transform());
    Picture("hotsell-offer");
    TapScreen();
    EXPECT_FALSE(hotSell.isInHotSell) << "the invisible mask takes taps beside the button";
    TapOn(offer->freeAcceptBtn.Get()->gameObject());
    ASSERT_TRUE(RunUntil([&] { return hotSell.isInHotSell; }, 5));

    auto& data = game::HotSellDataHandler::Instance();
    EXPECT_EQ(data.GetHotSellTotalSuccTimes(), 1);
    EXPECT_EQ(data.GetEveryDayHotSellTimes(), 0) << "the free first hot sell does not count against the day";
    // Unlike the rating tutorial, this one sends no step events; only the start and the completion
    // are reported.
    EXPECT_TRUE(reports->events.empty());
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 12 hotSell"}));
    EXPECT_EQ(std::count(Passed().begin(), Passed().end(), "hotSell"), 1);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Overlay().IsMaskShown());

    // A tutorial queued during the hot sell waits for its end and for its closing window to be answered.
    auto& passed = game::TutorialDataHandler::Instance().storage.passedTutorialKeyList;
    // The list is a reference into the live storage, so erasing the key makes the rating tutorial
    // unpassed for the running game. It must be gone before the gain below, which finds the
    // experience already far above the 60 that tutorial needs.
    passed.erase(std::remove(passed.begin(), passed.end(), "evaluation"), passed.end());
    GainExp(1);
    ASSERT_TRUE(RunUntil([&] { return !hotSell.isInHotSell; }, 70));
    EXPECT_FALSE(Running());
    ASSERT_TRUE(RunUntil([] { return Showing<game::HotSellFinishWindow>() != nullptr; }, 3));
    Seconds(1);
    // The hot sell is over by now, but its closing window is still open, and that alone must keep
    // the next tutorial waiting.
    EXPECT_FALSE(Running());
    TapOn(Showing<game::HotSellFinishWindow>()->acceptBtn.Get()->gameObject());
    EXPECT_TRUE(WaitForWord(Text("tutorialEvaluation1"), 5));
}

// The offer goes some other way while its free accept is lifted: the button goes with the page, and the tutorial
// ends there and gives the page back, with no hot sell started.
TEST_P(HotSellTutorialTest, AnOfferClosedWhileItsFreeAcceptIsLiftedEndsTheTutorial) {
    BootBefore("hotSell", 119);
    GainExp(1);
    ASSERT_TRUE(WaitForWord(Text("tutorialHotSell2"), 2));
    TapScreen();
    ASSERT_TRUE(WaitForWord(Text("tutorialHotSell1"), 5));
    TapScreen();
    ASSERT_TRUE(RunUntil([] { return Showing<game::HotSellPage>() != nullptr && FingerShown(); }, 8));
    // These references read null once their object is destroyed, which the checks below rely on;
    // raw pointers would dangle.
    const eng::Ref<game::HotSellPage> page(Showing<game::HotSellPage>());
    const eng::Ref<eng::Button> free = page->hotSellPage1.Get()->freeAcceptBtn;
    ASSERT_EQ(Overlay().LiftedCount(), 1u);

    // Closed from code, because the mask takes the taps beside the lifted button.
    page->Close();
    ASSERT_TRUE(RunUntil([&] { return page.Get() == nullptr; }, 5));
    RunFrames(10);
    // The button sat in the overlay's container, outside its page, so it goes with the page only
    // if it was handed back first.
    EXPECT_EQ(free.Get(), nullptr) << "the free accept went with its page";
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
    EXPECT_TRUE(Logged("tutorial hotSell: the hot-sell page closed before its free accept; it ends here"));
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Overlay().IsMaskShown());
    EXPECT_FALSE(FingerShown());
    // An early end is reported like a full one, and the key counts as passed although no hot sell
    // started.
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 12 hotSell"}));
    EXPECT_EQ(std::count(Passed().begin(), Passed().end(), "hotSell"), 1);
    EXPECT_FALSE(game::HotSellMgr::Instance().isInHotSell);
    Picture("hotsell-offer-gone");
}

EVENT_TUTORIAL_LANGUAGES(HotSellTutorialTest);

}  // namespace
}  // namespace eventtutorials_test
