/*
 * Tests the profit boost a player can start or raise: its level, its time left, its window, its
 * main-page button and its red dot. A test changes the boost by tapping the window, by calling the
 * data handler or by writing the park record, then reads the outcome from the handler, the
 * window's widgets and the recording services. The clock is set by hand, so times left are exact
 * numbers, while Seconds runs frames for windows to open, close and refresh. After a direct write
 * to the record the window must be told to redraw.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/core/events/EventMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/events/ResidentAdMgr.h"
#include "game/features/events/boosts/ResidentAdWindow.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/rules/ResidentAdDataHandler.h"
#include "tests/events1/EventsFixture.h"

namespace events1_test {
namespace {

using game::ResidentAdDataHandler;
using game::ResidentAdWindow;

class BoostTest : public EventsTest {
protected:
    // The manual clock is global, so TearDown has to hand the system time back or later tests
    // would run on a stopped clock.
    void SetUp() override {
        EventsTest::SetUp();
        eng::Clock::SetManual(1.8e9);
    }
    void TearDown() override {
        eng::Clock::UseSystemTime();
        EventsTest::TearDown();
    }
    // The live record, by reference: a write takes effect at once but tells no window about it.
    static game::GamePlayStorageModel& Park() { return game::GamePlayDataHandler::Instance().Storage(); }
    ResidentAdWindow* OpenBoost() { return Open<ResidentAdWindow>("ResidentAdWindow"); }
    // Old and new window have the same type, and Showing passes over only those already closing,
    // so a search made too early could return the old one. Null when none shows within 4 seconds.
    ResidentAdWindow* Reopened() {
        Seconds(0.5f);  // the old window closes first
        return Showing<ResidentAdWindow>(4);
    }
};

TEST_F(BoostTest, TheFreeFirstBoostLastsTwoMinutesAtTwiceAndReopensTheWindowAfterTheEffect) {
    ResidentAdWindow* window = OpenBoost();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->freeBtn));
    EXPECT_TRUE(Shown(window->adButton));
    EXPECT_EQ(window->adDescText->text, game::LocalizationMgr::GetText("UI_ResidentAd_NextWatch", {"2", "2"}));
    ASSERT_TRUE(TapRef(window->freeBtn));
    // A second tap on the same button must change nothing: the level stays 1, the time 120
    // seconds, and one 5-second lock is recorded.
    TapRef(window->freeBtn);
    auto& boost = ResidentAdDataHandler::Instance();
    EXPECT_EQ(boost.GetCurProfitLevel(), 1);
    EXPECT_EQ(boost.GetRemainSec(), 120);
    EXPECT_FLOAT_EQ(boost.GetProfitTimes(), 2);
    EXPECT_EQ(boost.GetResidentAdWatchButtonClickedTimeToday(), 0) << "the free boost is no ad raise";
    EXPECT_EQ(services->locks, std::vector<float>{5});
    ResidentAdWindow* again = Reopened();
    ASSERT_NE(again, nullptr);
    // The effect, the focus on the lease counter and the unlock are checked after the reopening,
    // since they come later than the tap.
    EXPECT_EQ(services->upgradeEffects, 1);
    ASSERT_EQ(services->focusedPositions.size(), 1u);
    EXPECT_EQ(services->focusedPositions[0].x, services->leaseCounter.x);
    EXPECT_EQ(services->unlocks, 1);
    EXPECT_FALSE(Shown(again->freeBtn));
}

TEST_F(BoostTest, ALaterRaiseAddsItsMinutesToWhatIsLeft) {
    Park().totalResidentNum = 3;  // the free one is long gone
    auto& boost = ResidentAdDataHandler::Instance();
    boost.ProcessWatchAdSucc();
    eng::Clock::Advance(300);
    boost.ProcessWatchAdSucc();
    ResidentAdWindow* window = OpenBoost();
    ASSERT_NE(window, nullptr);
    // The two raises add up to 1140 seconds; 300 passed between them, so 840 are left, which is 14
    // minutes. The second raise also lifts the level to 2, hence 2.5 times.
    EXPECT_EQ(boost.GetRemainSec(), 840);
    EXPECT_FLOAT_EQ(boost.GetProfitTimes(), 2.5f);
    EXPECT_EQ(window->restTimeValueText->text, "00:14:00");
    // The bar is the time left over the whole span since the first raise: 840 / (300 + 840), about
    // 0.737.
    EXPECT_NEAR(window->restTimeValueImage->fillAmount, 840.0 / 1140.0, 1e-4);
    // One second past the end, then over a second of frames for the open window to notice.
    eng::Clock::Advance(841);
    Seconds(1.1f);
    EXPECT_EQ(boost.GetCurProfitLevel(), 0) << "the level drops straight to none";
    EXPECT_EQ(window->restTimeValueText->text, "00:00:00");
    EXPECT_FALSE(window->multiplePointImage->gameObject().activeSelf());
}

TEST_F(BoostTest, EachLevelPlacesItsMarkerAndFillAndTheTopAndTheDaysEndChangeTheButton) {
    Park().totalResidentNum = 3;
    ResidentAdWindow* window = OpenBoost();
    ASSERT_NE(window, nullptr);
    const char* labels[] = {"200%", "250%", "300%", "350%", "400%"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(window->multipleValueText[i]->text, labels[i]);
    struct Case {
        int level;
        float x;
        float fill;
    };
    // Markers stand 135 apart around level 3 at 0, and the fill moves by 0.227 a level around 0.5:
    // level 1 gives -2 x 135 = -270 and 0.5 - 0.454 = 0.046.
    for (const Case& c : {Case{1, -270, 0.046f}, Case{2, -135, 0.273f}, Case{3, 0, 0.5f}, Case{4, 135, 0.727f},
                          Case{5, 270, 0.954f}}) {
        window->SetMultipleStateByLevel(c.level);
        EXPECT_NEAR(window->multiplePointImage->transform().localPosition().x, c.x, 1e-3) << c.level;
        EXPECT_NEAR(window->multipleValueImage->fillAmount, c.fill, 1e-3) << c.level;
        EXPECT_EQ(window->multiplePointText->text, labels[c.level - 1]);
    }
    Park().adProfitLevel = 5;
    Park().adProfitEndTime = eng::Clock::UtcNow() + 600;
    window->UpdateShowByEvent();
    EXPECT_TRUE(Shown(window->adMultipleTopButton));
    EXPECT_FALSE(Shown(window->adButton));
    ASSERT_TRUE(TapRef(window->adMultipleTopButton));
    Seconds(0.3f);
    EXPECT_EQ(Toasts(), std::vector<std::string>{game::LocalizationMgr::GetText("showToast_MultipleReachedMax")});

    // The day's count of 10 wins over the top level: the level is still 5, yet the finished button
    // replaces the top one.
    SetDaily("ResidentAdWatchButtonClickedTimeToday", 10);
    window->UpdateShowByEvent();
    EXPECT_TRUE(Shown(window->adFinishedButton));
    EXPECT_FALSE(Shown(window->adMultipleTopButton));
    ASSERT_TRUE(TapRef(window->adFinishedButton));
    Seconds(0.3f);
    EXPECT_EQ(Toasts().size(), 1u) << "silent while today's ads are not used up";
}

TEST_F(BoostTest, AnAdRaiseCountsForTheDayAndAPendingAdTakesNoSecondTap) {
    Park().totalResidentNum = 3;
    ResidentAdWindow* window = OpenBoost();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(window->freeBtn));
    ASSERT_TRUE(TapRef(window->adButton));
    // Called directly, past any state of the button itself, while the first ad is pending: still
    // one ad is asked for and one raise counted.
    window->OnAdClick();
    ASSERT_NE(Reopened(), nullptr);
    EXPECT_EQ(services->adsAsked, 1);
    EXPECT_EQ(services->adPlacements, std::vector<int>{5});
    EXPECT_EQ(ResidentAdDataHandler::Instance().GetResidentAdWatchButtonClickedTimeToday(), 1);
    EXPECT_EQ(ResidentAdDataHandler::Instance().GetCurProfitLevel(), 1);
}

TEST_F(BoostTest, TheMainPageButtonHidesDuringAHotSellAndComesBackAfterwards) {
    game::ResidentAdMgr* mgr = game::ResidentAdMgr::instance;
    ASSERT_NE(mgr, nullptr);
    EXPECT_TRUE(mgr->originShouldShowBtn);
    // Drops the calls recorded during the boot, so that the list holds just this hide and show, in
    // order.
    services->mainPage.clear();
    game::EventMgr::Instance().hotSellStateChange.Invoke(true);
    game::EventMgr::Instance().hotSellStateChange.Invoke(false);
    EXPECT_EQ(services->mainPage, (std::vector<std::string>{"boost.hide", "boost.show"}));
}

TEST_F(BoostTest, TheRedDotTellsThatTheNextBoostIsFreeUntilABoostStarts) {
    game::ResidentAdMgr* mgr = game::ResidentAdMgr::instance;
    ASSERT_NE(mgr, nullptr);
    ASSERT_TRUE(mgr->redPoint);
    EXPECT_TRUE(mgr->redPoint->gameObject().activeSelf());
    // The handler alone starts the boost, with no window open, so the dot must follow the data.
    ResidentAdDataHandler::Instance().ProcessWatchAdSucc();
    EXPECT_FALSE(mgr->redPoint->gameObject().activeSelf());
}

}  // namespace
}  // namespace events1_test
