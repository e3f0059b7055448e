/*
 * Plays the hot sell through its stages: cooldown, balloon, offer page, the running sale and the
 * finish window. The cases share the game's singletons and the fixture's recording services, so a
 * case sets fullness or income first and then raises an event or taps to make the game read it.
 * ReadyForBalloon has to run before BalloonHovering or OpenOffer, because a balloon needs a
 * finished cooldown. Cases about profit, payout or effects skip the balloon and start the sale
 * directly. Times carry a tolerance because a state is noticed only between frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/events/EventMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/events/HotSellMgr.h"
#include "game/features/events/hotsell/HotSellAirBall.h"
#include "game/features/events/hotsell/HotSellFinishWindow.h"
#include "game/features/events/hotsell/HotSellPage.h"
#include "game/park/input/InputHandlerOutPutAdapter.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/HotSellDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "tests/events1/EventsFixture.h"

namespace events1_test {
namespace {

using game::HotSellAirBall;
using game::HotSellDataHandler;
using game::HotSellFinishWindow;
using game::HotSellMgr;
using game::HotSellPage;

class HotSellTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        // The lambda reads the field at each call, so a test changes the income by assigning the
        // field. It captures this and is usable only while the fixture object lives.
        HotSellDataHandler::Instance().SetIncomePerMinuteSource([this] { return game::BigNumber(income); });
    }

    // The feature unlocked before, the rating and misbehaviours introduced and the school bus's introduction left
    // out (only the tutorials hear its unlock), so no tutorial comes with the experience; the cooldown passed: the
    // balloon waits for the park to fill.
    void ReadyForBalloon() {
        game::GamePlayDataHandler::Instance().SharedStorage()->isHotSellUnlock = true;
        game::TutorialDataHandler::Instance().RecordTutorialPass("evaluation");
        game::TutorialDataHandler::Instance().RecordTutorialPass("badBehaviour");
        // Has to come before SetExp: the event is raised when the experience passes its threshold,
        // and listeners removed later would already have heard it.
        game::EventMgr::Instance().schoolBusUnlock.RemoveAllListeners();
        SetExp(130);
        HotSellMgr::Instance().StartCountDown();
        // One second more than the 300 s cooldown. A failed ASSERT leaves only this helper, so the
        // calling test runs on with the failure recorded.
        ASSERT_TRUE(RunUntil([] { return HotSellMgr::Instance().IsReadyToShowHotAirBalloon(); }, 301));
    }
    HotSellAirBall* BalloonHovering() {
        // 0.5 is above the 0.40 the balloon needs. Setting the field tells the game nothing, so
        // the event follows it.
        services->fullness = 0.5f;
        game::EventMgr::Instance().guestInParkNumChange.Invoke();
        RunUntil([] {
            HotSellAirBall* ball = HotSellMgr::Instance().GetAirBall();
            return ball && ball->canClick;
        }, 8);
        // The wait's result is dropped: after 8 s without an arrival this is null or a balloon
        // still flying. The flight takes about 6.4 s.
        return HotSellMgr::Instance().GetAirBall();
    }
    // A tap on the balloon as the park's scene tap delivers it.
    static void TapBalloon(HotSellAirBall& ball) {
        // The position is read at the moment of the tap, so a balloon in flight is hit where it is
        // now.
        const eng::Vector3 at = ball.transform().position();
        game::InputHandlerOutPutAdapter::ProcessClickAtWorld({at.x, at.y});
    }
    // Gives null when no balloon came or no page is open at the end. The page is asked for again
    // after the extra 1.5 s, so the caller gets the manager's current one.
    HotSellPage* OpenOffer() {
        HotSellAirBall* ball = BalloonHovering();
        if (!ball) return nullptr;
        TapBalloon(*ball);
        RunUntil([] { return HotSellMgr::Instance().GetHotSellPage() != nullptr; }, 2);
        Seconds(1.5f);
        return HotSellMgr::Instance().GetHotSellPage();
    }

    // Coins per minute. The expected profit is 25 times this: 600 gives 15,000, shown as 15k.
    double income = 600;
};

TEST_F(HotSellTest, TheCooldownIsRefusedByTheDaysLimitsAndStartsOnceOtherwise) {
    SetExp(130);
    struct Case {
        const char* name;
        int adsToday;
        int paidToday;
        bool starts;
    };
    // The starting case has to be last: a cooldown begun earlier would keep IsCountingDown true
    // for the refused cases, and the steps after the loop need it running. 19 and 9 are the
    // highest counts still below the limits.
    for (const Case& c : {Case{"20 ads watched", 20, 0, false}, Case{"10 paid hot sells", 0, 10, false},
                          Case{"within both limits", 19, 9, true}}) {
        // Both counters are set in each round, so the 20 ads of the first case do not cause the
        // refusal in the second.
        SetAdsWatchedToday(c.adsToday);
        SetDaily(game::EveryDayStorageKey::everyDayHotSellTimes, static_cast<float>(c.paidToday));
        HotSellMgr::Instance().StartCountDown();
        EXPECT_EQ(HotSellMgr::Instance().IsCountingDown(), c.starts) << c.name;
    }
    // A second start while one runs changes nothing: the one cooldown still ends at 300 s.
    Seconds(100);
    // 100 s have passed, so 200 remain. A restart here would need 300 more, which does not fit
    // into the 250 s allowed.
    HotSellMgr::Instance().StartCountDown();
    const double waited = TimeUntil([] { return HotSellMgr::Instance().IsReadyToShowHotAirBalloon(); }, 250);
    EXPECT_NEAR(waited, 200, 0.1);
    EXPECT_TRUE(Logged("热卖冷却完毕"));
    EXPECT_FALSE(HotSellMgr::Instance().IsCountingDown());
}

TEST_F(HotSellTest, TheBalloonComesAtFortyPercentFlysInAndTakesOneTapAfterArriving) {
    ReadyForBalloon();
    // Just below the threshold; the case below repeats the same steps at exactly 0.40 to show that
    // the limit itself counts as enough.
    services->fullness = 0.39f;
    game::EventMgr::Instance().guestInParkNumChange.Invoke();
    RunFrames(5);
    EXPECT_EQ(HotSellMgr::Instance().GetAirBall(), nullptr) << "0.39 full";

    services->fullness = 0.40f;
    game::EventMgr::Instance().guestInParkNumChange.Invoke();
    ASSERT_TRUE(RunUntil([] { return HotSellMgr::Instance().GetAirBall() != nullptr; }, 1));
    HotSellAirBall* ball = HotSellMgr::Instance().GetAirBall();
    const double created = Now();
    const eng::Vector3 start = ball->transform().position();  // one frame into the flight
    EXPECT_NEAR(start.x, 0, 0.05);
    EXPECT_NEAR(start.y, -33, 0.2);
    EXPECT_FALSE(HotSellMgr::Instance().IsReadyToShowHotAirBalloon()) << "one balloon per cooldown";

    // Three seconds is about half of the 6.38 s flight, so the balloon is still on its way. The 30
    // frames afterwards give a wrongly accepted tap time to open a page.
    Seconds(3);
    TapBalloon(*ball);
    RunFrames(30);
    EXPECT_EQ(HotSellMgr::Instance().GetHotSellPage(), nullptr) << "a tap during the flight in is ignored";

    RunUntil([ball] { return ball->canClick; }, 5);
    // Measured from the frame the balloon was first seen, so it includes the three seconds and the
    // 30 frames above.
    const double flight = Now() - created;
    EXPECT_NEAR(flight, 6.38, 0.1);
    EXPECT_NEAR(ball->transform().position().x, -4.46, 0.01);
    EXPECT_NEAR(ball->transform().position().y, -7.87, 0.01);

    int clicks = 0;
    // Added after the ignored tap, so only taps on the arrived balloon are counted.
    ball->onClick.AddListener(eng::Delegate<>::Static("count", [&clicks] { ++clicks; }));
    TapBalloon(*ball);
    // No frame runs between the two taps, so the first one has to close the balloon to clicks
    // within its own call.
    TapBalloon(*ball);
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(RunUntil([] { return HotSellMgr::Instance().GetHotSellPage() != nullptr; }, 2));
    EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 1);
}

TEST_F(HotSellTest, TheFreeFirstOfferStartsAtTheBannersEndAndCountsOutsideTheDailyCap) {
    ReadyForBalloon();
    HotSellPage* page = OpenOffer();
    ASSERT_NE(page, nullptr);
    auto& view = *page->hotSellPage1;
    EXPECT_TRUE(Shown(view.freeAcceptBtn));
    EXPECT_FALSE(Shown(view.adAcceptBtn));
    EXPECT_TRUE(services->analytics.empty());
    // 600 a minute times 25 is 15,000.
    EXPECT_EQ(view.profitText->text, game::LocalizationMgr::GetText("UI_HotSell_Profit", {"15k"}));

    bool flagAtEvent = false;
    // Copies the manager's flag while the event is being raised, which shows that isInHotSell is
    // already set when listeners hear of the start.
    game::EventMgr::Instance().hotSellStateChange.AddListener(eng::Delegate<bool>::Static(
        "read", [&flagAtEvent](bool) { flagAtEvent = HotSellMgr::Instance().isInHotSell; }));
    // Raised while the offer is open: the page promised 15k, but the profit is fixed at the start,
    // so 800 * 25 = 20,000 is what the finish window shows.
    income = 800;
    ASSERT_TRUE(TapRef(view.freeAcceptBtn));
    EXPECT_FALSE(HotSellMgr::Instance().isInHotSell) << "the hot sell waits for the banner's animation \"3\"";
    const double toStart = TimeUntil([] { return HotSellMgr::Instance().isInHotSell; }, 2);
    EXPECT_NEAR(toStart, 0.8, 0.1);
    EXPECT_TRUE(flagAtEvent);
    auto& data = HotSellDataHandler::Instance();
    // The free sale raises the total but not the day's count. With the total at 1 the next offer
    // is no longer free.
    EXPECT_EQ(data.GetHotSellTotalSuccTimes(), 1);
    EXPECT_EQ(data.GetEveryDayHotSellTimes(), 0);
    EXPECT_FALSE(data.IsCurFree());
    EXPECT_EQ(services->bursts, std::vector<int>{30});
    EXPECT_EQ(services->focusedObjects, std::vector<int>{20000});

    // The balloon leaves in about 3.59 s and is gone.
    HotSellAirBall* ball = HotSellMgr::Instance().GetAirBall();
    ASSERT_NE(ball, nullptr);
    EXPECT_FALSE(ball->canClick);
    // Starts at the frame the sale began, so this time is also the first part of the sale's 60 s.
    const double out = TimeUntil([] { return HotSellMgr::Instance().GetAirBall() == nullptr; }, 5);
    EXPECT_NEAR(out, 3.59, 0.1) << "the balloon leaves when the hot sell starts";

    // The page's bar is the hot sell's length; the finish window shows the profit fixed at the start.
    income = 5;
    const double run = TimeUntil([] { return !HotSellMgr::Instance().isInHotSell; }, 62);
    // The second wait began only when the balloon was gone, so its time is added: about 3.59 +
    // 56.41 = 60.
    EXPECT_NEAR(run + out, 60, 0.1);
    HotSellFinishWindow* finish = Showing<HotSellFinishWindow>();
    ASSERT_NE(finish, nullptr);
    // 20k comes from the 800 at the start; the present income of 5 would give only 125.
    EXPECT_EQ(finish->profitText->text, game::LocalizationMgr::GetText("UI_HotSellFinish_Profit", {"20k"}));
    EXPECT_TRUE(HotSellMgr::Instance().IsCountingDown()) << "the next cooldown runs";
}

TEST_F(HotSellTest, TheFixedProfitIsPaidOnceOrTwiceAndInFullAboveAHundredMillion) {
    struct Case {
        double income;
        bool doubled;
        double paid;
    };
    // The paid column is income * 25, twice that when doubled: 800 gives 20,000 or 40,000, and
    // 5,000,000 gives 125,000,000 or 250,000,000.
    for (const Case& c : {Case{800, false, 20000}, Case{800, true, 40000}, Case{5000000, false, 125000000},
                          Case{5000000, true, 250000000}}) {
        // Has to be set before StartHotSell, which fixes the profit from it.
        income = c.income;
        auto& data = HotSellDataHandler::Instance();
        data.StartHotSell();
        income = 1;  // later income changes do not move the fixed profit
        const double before = Coins();
        // The returned value is the single profit even for a doubled payout; the doubling shows
        // only in the coins.
        EXPECT_DOUBLE_EQ(data.AcceptHotSellProfit(c.doubled).GetDoubleValue(), c.income * 25);
        EXPECT_DOUBLE_EQ(Coins() - before, c.paid) << c.income << (c.doubled ? " doubled" : "");
    }
}

TEST_F(HotSellTest, TheFinishWindowPaysThroughItsButtonsOnlyAndOnce) {
    income = 800;
    HotSellDataHandler::Instance().StartHotSell();
    // One StartHotSell serves both rounds, so paying the profit out does not clear it: the second
    // round still pays 2 * 20,000.
    for (bool doubled : {false, true}) {
        HotSellFinishWindow* window = Open<HotSellFinishWindow>("HotSellFinishWindow");
        ASSERT_NE(window, nullptr);
        window->Init(HotSellDataHandler::Instance().hotSellTotalProfit);
        EXPECT_FALSE(window->closeMaskBtn) << "no close mask";
        const double before = Coins();
        const int ads = services->adsAsked;
        const eng::Ref<eng::Button>& button = doubled ? window->adAcceptBtn : window->acceptBtn;
        ASSERT_TRUE(TapRef(button));
        // The result is not checked, since the button may no longer take a tap. What counts is
        // that the coins and ads below rise only once.
        TapRef(button);
        Seconds(1);
        EXPECT_DOUBLE_EQ(Coins() - before, doubled ? 40000 : 20000);
        EXPECT_EQ(services->adsAsked - ads, doubled ? 1 : 0);
    }
}

TEST_F(HotSellTest, AnOfferClosedByItsMaskSendsTheBalloonAwayAndRestartsTheCooldown) {
    ReadyForBalloon();
    HotSellPage* page = OpenOffer();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapRef(page->closeMaskBtn));
    // Shorter than the balloon's flight out of about 3.59 s, so it still exists here but can no
    // longer be clicked.
    Seconds(0.5f);
    HotSellAirBall* ball = HotSellMgr::Instance().GetAirBall();
    ASSERT_NE(ball, nullptr);
    EXPECT_FALSE(ball->canClick);
    EXPECT_TRUE(HotSellMgr::Instance().IsCountingDown());
    EXPECT_FALSE(HotSellMgr::Instance().isInHotSell);
    EXPECT_TRUE(RunUntil([] { return HotSellMgr::Instance().GetAirBall() == nullptr; }, 5));
}

TEST_F(HotSellTest, APaidOfferAsksForTheAdAndAFailedAdLeavesTheOfferWaiting) {
    // Goes through the data handler, so the total rises while the manager's isInHotSell stays
    // false and a cooldown can still run.
    HotSellDataHandler::Instance().StartHotSell();  // the free first one is used
    ReadyForBalloon();
    HotSellPage* page = OpenOffer();
    ASSERT_NE(page, nullptr);
    auto& view = *page->hotSellPage1;
    EXPECT_TRUE(Shown(view.adAcceptBtn));
    EXPECT_FALSE(Shown(view.freeAcceptBtn));
    EXPECT_EQ(services->analytics, std::vector<std::string>{"HotSellButtonShow"});

    // Set before the tap, because the service fixes an ad's outcome when it is asked for.
    services->adSucceeds = false;
    ASSERT_TRUE(TapRef(view.adAcceptBtn));
    Seconds(1);
    EXPECT_EQ(services->adsAsked, 1);
    EXPECT_NE(HotSellMgr::Instance().GetHotSellPage(), nullptr);
    EXPECT_FALSE(HotSellMgr::Instance().isInHotSell);

    services->adSucceeds = true;
    // The tap is made by hand, one frame for the press and one for the release, so the second
    // click can follow directly.
    eng::Input::PressTouch(0, testutil::ScreenCentre(view.adAcceptBtn->gameObject()));
    RunFrames(1);
    eng::Input::ReleaseTouch(0, testutil::ScreenCentre(view.adAcceptBtn->gameObject()));
    RunFrames(1);
    // A second tap while the ad is pending asks nothing more.
    view.OnAdAcceptClick();
    ASSERT_TRUE(RunUntil([] { return HotSellMgr::Instance().isInHotSell; }, 2));
    // One failed ad and one successful one; a third would mean the repeated click got through.
    EXPECT_EQ(services->adsAsked, 2);
    EXPECT_EQ(services->adPlacements.back(), 11);
    // Unlike the free first sale, a paid one counts towards the day's limit.
    EXPECT_EQ(HotSellDataHandler::Instance().GetEveryDayHotSellTimes(), 1);
}

TEST_F(HotSellTest, EffectsArrivingAfterTheEndStopAtOnceAndAVanishedPageEndsTheHotSellOnce) {
    HotSellMgr::Instance().StartHotSell(true);
    // One request waits with a snow and a belt callback, so two objects are handed over and held
    // by the running sale.
    auto early = services->DeliverEffects();
    ASSERT_EQ(early.size(), 2u);
    EXPECT_TRUE(services->stoppedEffects.empty());
    // This pair stays undelivered until after the finish, which makes it the late one.
    HotSellMgr::Instance().StartHotSell(true);  // a second set asked for while running
    int ends = 0;
    game::EventMgr::Instance().hotSellStateChange.AddListener(
        eng::Delegate<bool>::Static("ends", [&ends](bool start) { ends += start ? 0 : 1; }));
    HotSellMgr::Instance().FinishHotSell();
    // The sale is already over, so this call may not raise the event again.
    HotSellMgr::Instance().FinishHotSell();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(services->stoppedEffects, early) << "the effects held are stopped at the end";
    auto late = services->DeliverEffects();
    // The two stopped at the end plus the late pair makes four.
    EXPECT_EQ(services->stoppedEffects.size(), 4u) << "effects arriving after the end stop at once";
}

TEST_F(HotSellTest, CounterDigitsFillFromTheEndAndTooManyDigitsShowTheShortForm) {
    struct Case {
        double value;
        const char* shown;
    };
    // Eight fields: 1234 fills the last four, 0 still shows one digit and 99999999 just fits.
    // 3,000,000,000 has ten digits and becomes 3b.
    for (const Case& c : {Case{1234, "----1234"}, Case{0, "-------0"}, Case{99999999, "99999999"},
                          Case{3000000000.0, "------3b"}}) {
        eng::GameObject* root = eng::GameObject::Create("digits");
        std::vector<eng::Ref<eng::Text>> texts;
        for (int i = 0; i < 8; ++i) {
            auto* text = eng::GameObject::Create("d", &root->transform())->AddComponent<eng::Text>();
            // The dash marks a field, so one that ShowCount leaves alone can be seen in the joined
            // text.
            text->text = "-";
            texts.emplace_back(text);
        }
        game::HotSellPage2::ShowCount(texts, c.value);
        std::string shown;
        for (auto& t : texts) shown += t->text;
        EXPECT_EQ(shown.substr(shown.size() - std::string(c.shown).size()), c.shown) << c.value;
        eng::Object::DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace events1_test
