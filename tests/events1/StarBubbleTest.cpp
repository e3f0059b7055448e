/*
 * Checks the praise and coin rewards offered for watching an ad. The praise tests set a praise
 * value, start the wait through GetPraiseByAdMgr, then read the time left on its timer and count
 * the recorded "star.show" and "star.hide" calls. The window tests open a window, tap its button
 * and look at the ad request, the value gained and the wait or window left behind.
 */
#include <gtest/gtest.h>

#include "game/core/windows/WindowMgr.h"
#include "game/features/events/GetPraiseByAdMgr.h"
#include "game/features/events/boosts/AddCoinByAdWindow.h"
#include "game/features/events/boosts/AddStarByAdWindow.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/core/util/DateUtil.h"
#include "tests/events1/EventsFixture.h"

namespace events1_test {
namespace {

using game::GetPraiseByAdMgr;
using game::PraiseDataHandler;

class StarBubbleTest : public EventsTest {
protected:
    static void SetPraise(float value) {
        auto& praise = PraiseDataHandler::Instance();
        // AddPraise takes a difference, so going from 20 to 40 adds 20 and going from 70 to 50
        // adds -20.
        praise.AddPraise(value - praise.GetPraiseValue());
    }
    static float Rest() {
        const game::CountDownTimer* timer = GetPraiseByAdMgr::Instance().GetTimer();
        // A missing timer gives -1, which no expected wait in these tests comes near.
        return timer ? timer->getCurRestTime() : -1;
    }
    double UntilBubble(double limit) {
        // The count is taken first, so a bubble shown earlier cannot end the wait.
        const int before = services->Count("star.show");
        return TimeUntil([this, before] { return services->Count("star.show") > before; }, limit);
    }
};

TEST_F(StarBubbleTest, TheWaitFollowsTheStarsAndMovesWhenTheBandChanges) {
    SetPraise(20);
    GetPraiseByAdMgr::Instance().TryStartEvent();
    EXPECT_NEAR(UntilBubble(61), 60, 0.1) << "one star";

    GetPraiseByAdMgr::Instance().TryStartEvent();
    Seconds(20);
    // The 20 s already waited carry over into the longer wait of two stars: 120 - 20 = 100.
    SetPraise(40);
    EXPECT_NEAR(Rest(), 100, 0.1) << "two stars 20 s in: 40 s left become 100 s";

    SetPraise(70);
    EXPECT_EQ(services->Count("star.hide"), 1) << "three stars hide everything";
    SetPraise(50);
    EXPECT_NEAR(Rest(), 120, 0.1) << "falling from three stars to two";
    EXPECT_NEAR(UntilBubble(121), 120, 0.1);
}

TEST_F(StarBubbleTest, ARestartStopsTheHeldWaitSoOnlyOneBubbleComes) {
    SetPraise(20);
    GetPraiseByAdMgr::Instance().TryStartEvent();
    Seconds(20);
    // Were the first wait still running, its bubble would come 40 s after this restart instead of
    // 60.
    GetPraiseByAdMgr::Instance().TryStartEvent();
    const int before = services->Count("star.show");
    const double waited = UntilBubble(61);
    EXPECT_NEAR(waited, 60, 0.1);
    Seconds(45);
    EXPECT_EQ(services->Count("star.show") - before, 1);
}

TEST_F(StarBubbleTest, TheWindowFillsTheBarFromTheStarsAndTheAdFillsThePraise) {
    SetPraise(40);
    auto* window = Open<game::AddStarByAdWindow>("AddStarByAdWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(services->analytics, std::vector<std::string>{"SatisfactionFillsUpAdButtonShow"});
    // Opened 0.6 s ago at a third; the bar is full 2 s after opening.
    EXPECT_NEAR(window->starProImage->fillAmount, 1.0 / 3 + 0.6 * (2.0 / 3) / 2, 0.03);
    // 0.6 s and 1.45 s make 2.05 s, just past the end of the 2 s fill.
    Seconds(1.45f);
    EXPECT_NEAR(window->starProImage->fillAmount, 1, 1e-3);
    EXPECT_EQ(window->descText->text.find("\\n"), std::string::npos);
    EXPECT_NE(window->descText->text.find('\n'), std::string::npos);

    ASSERT_TRUE(TapRef(window->EnterAdButton));
    // The second tap must not ask for another ad: its own result is left unchecked, but adsAsked
    // has to stay at 1.
    TapRef(window->EnterAdButton);
    Seconds(1);
    EXPECT_EQ(services->adsAsked, 1);
    EXPECT_EQ(services->adPlacements, std::vector<int>{9});
    EXPECT_FLOAT_EQ(PraiseDataHandler::Instance().GetPraiseValue(), 100);
    EXPECT_NEAR(Rest(), 9999, 3) << "full praise waits 9999 s";
    EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 0);
}

TEST_F(StarBubbleTest, AFailedAdClosesThePraiseWindowAndRestartsTheWait) {
    SetPraise(20);
    auto* window = Open<game::AddStarByAdWindow>("AddStarByAdWindow");
    ASSERT_NE(window, nullptr);
    services->adSucceeds = false;
    ASSERT_TRUE(TapRef(window->EnterAdButton));
    Seconds(1);
    EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 0);
    // The failed ad starts the one-star wait of 60 s afresh, and the second played above has run
    // off it.
    EXPECT_NEAR(Rest(), 60 - 1, 0.2);
    EXPECT_FLOAT_EQ(PraiseDataHandler::Instance().GetPraiseValue(), 20);
}

TEST_F(StarBubbleTest, TheCoinWindowOffersTheDayOfTheYearTimesAThousand) {
    auto* window = Open<game::AddCoinByAdWindow>("AddCoinByAdWindow");
    ASSERT_NE(window, nullptr);
    window->Init();
    const game::BigNumber amount(game::DateUtil::GetDayOfYear() * 1000);
    EXPECT_EQ(window->addCoinValueText->text,
              game::LocalizationMgr::GetText("UI_AddCoin_Value", {amount.GetShowString()}));
    const double before = Coins();
    ASSERT_TRUE(TapRef(window->acceptButton));
    Seconds(1);
    // The gain must equal the amount shown, for example 70000 coins on day 70.
    EXPECT_DOUBLE_EQ(Coins() - before, amount.GetDoubleValue());
    EXPECT_EQ(services->adPlacements, std::vector<int>{3});
}

}  // namespace
}  // namespace events1_test
