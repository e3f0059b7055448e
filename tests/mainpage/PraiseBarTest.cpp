/*
 * Drives the praise bar on a booted main page and checks its fill, stage text, full-praise pulse
 * and the profit popup opened from it. A test changes praise through the data handler; a rise
 * sends a star into HeldStars and the bar moves once that star lands, whereas a fall with no rise
 * waiting needs no star. The tests step game time themselves, so each wait is chosen to end within
 * or after a certain phase of the movement. The last test needs no page and checks the popup's
 * number format alone.
 */
#include <memory>

#include "engine/ui/Image.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/DateUtil.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/ui/IMainPageEffects.h"
#include "game/ui/PraiseAndProfitStateMgr.h"
#include "game/ui/ProfitDialog.h"
#include "tests/mainpage/MainPageFixture.h"

namespace {

using game::PraiseAndProfitStateMgr;

// The praise bar of the returning player (praise 45, bands 0 / 30 / 60 at 80, 100, 120 %), with its flying
// stars held until the test lands them.
class PraiseBarTest : public mainpage_test::MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        BootPark();
        stars = std::make_shared<mainpage_test::HeldStars>();
        // The test keeps its own handle on the object it installs, so it can land the stars and
        // read what the bar sent.
        game::IMainPageEffects::Install(stars);
        bar = PraiseAndProfitStateMgr::instance;
        ASSERT_NE(bar, nullptr);
    }
    float Fill() const { return bar->progressBarImage->fillAmount; }
    // A praise change as the game makes it; a rise also sends its star.
    void PraiseTo(float now) {
        auto& praise = game::PraiseDataHandler::Instance();
        // Read before AddPraise, which takes a difference: afterwards a rise could no longer be
        // told from a fall. From 45 to 47 it adds 2 and sends a star; an equal value adds 0 and
        // sends none.
        const float before = praise.GetPraiseValue();
        praise.AddPraise(now - before);
        if (now > before) bar->ShowPraiseValueRiseEffect(false, {0, 0, 0});
    }
    // From the player's 45 straight to `value`, the bar at rest there.
    void SettleAt(float value) {
        PraiseTo(value);
        while (!stars->stars.empty()) stars->LandOldest();
        // Outlasts a stage rise of about 1.7 s, so nothing still moves when the records are
        // cleared and whole-list comparisons see only the test's own change.
        Seconds(2);
        stars->texts.clear();
        stars->effectIds.clear();
    }

    std::shared_ptr<mainpage_test::HeldStars> stars;
    PraiseAndProfitStateMgr* bar = nullptr;
};

TEST_F(PraiseBarTest, FillIsAThirdPerBandAndLinearInside) {
    struct Case {
        float praise, fill;
    };
    // The fill is the band's index plus the share covered, over three: 45 gives (1 + 15/30) / 3 =
    // 0.5 and 80 gives (2 + 20/40) / 3 = 0.8333. The last band is 40 wide, not 30.
    for (const Case c : {Case{45, 0.5f}, Case{80, 0.8333333f}, Case{0, 0}, Case{30, 1.0f / 3}, Case{60, 2.0f / 3},
                         Case{100, 1}, Case{15, 1.0f / 6}})
        EXPECT_NEAR(PraiseAndProfitStateMgr::TransformPraiseToContinuous(c.praise), c.fill, 1e-6) << c.praise;
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(PraiseBarTest, RisesWaitForTheirStarsAndPlayInLandingOrder) {
    PraiseTo(47);
    PraiseTo(49);
    PraiseTo(51);
    Seconds(1);
    EXPECT_FLOAT_EQ(Fill(), 0.5f) << "nothing moves before a star lands";
    EXPECT_EQ(bar->UpState(), 3);
    for (float praise : {47.f, 49.f, 51.f}) {
        stars->LandOldest();
        Seconds(0.6f);
        EXPECT_NEAR(Fill(), PraiseAndProfitStateMgr::TransformPraiseToContinuous(praise), 1e-4) << praise;
    }
    EXPECT_EQ(bar->UpState(), 0);
}

TEST_F(PraiseBarTest, AStageRiseFillsToTheStagePausesAndFillsOn) {
    SettleAt(20);
    PraiseTo(80);
    stars->LandOldest();
    // Counted from the landing: 0.5 s up to 60, where the top band starts at 2/3, 0.7 s of rest,
    // then 0.5 s on to 80. The checks fall at 0.5, 1.1 and 1.8 s.
    Seconds(0.5f);
    EXPECT_NEAR(Fill(), 2.0f / 3, 1e-3);
    Seconds(0.6f);
    EXPECT_NEAR(Fill(), 2.0f / 3, 1e-3) << "the 0.7 s pause after the stage change";
    Seconds(0.7f);  // 1.7 s and a few frames of rounding
    EXPECT_NEAR(Fill(), 0.8333f, 1e-3);
    // One text, although the rise passes both 30 and 60.
    EXPECT_EQ(stars->texts, std::vector<std::string>{"Praise up!"});
    EXPECT_EQ(bar->UpState(), 0);
    EXPECT_EQ(bar->stateText->text, "120% Good");
}

TEST_F(PraiseBarTest, TheStageTextSpeaksThePlayersLanguage) {
    struct Case {
        game::LanguageEnum language;
        float from, to;
        const char* text;
    };
    using game::LanguageEnum;
    const Case cases[] = {{LanguageEnum::cn, 20, 80, "阶段提升"},
                          {LanguageEnum::en, 20, 80, "Praise up!"},
                          {LanguageEnum::cn, 80, 20, "阶段下降"},
                          {LanguageEnum::en, 80, 20, "Praise down"}};
    for (const Case& c : cases) {
        game::LocalizationMgr::Instance().SetLanguage(c.language);
        // Later cases start where the one before ended: the second falls from 80 back to 20 here,
        // the third is already at 80 and does not move.
        SettleAt(c.from);
        PraiseTo(c.to);
        while (!stars->stars.empty()) stars->LandOldest();
        Seconds(2);
        EXPECT_EQ(stars->texts, std::vector<std::string>{c.text}) << c.from << " to " << c.to;
    }
}

TEST_F(PraiseBarTest, AFallBetweenTwoRisesIsDroppedAndLaterFallsMoveAtOnce) {
    SettleAt(20);
    PraiseTo(30);
    PraiseTo(25);  // held: a rise is still waiting
    PraiseTo(28);  // a rise after it: the held fall is older than what this rise shows
    stars->LandOldest();
    Seconds(2);
    // The bar stands at 30, fill 0.3333, and this rise ends at 28, fill 0.3111. Were it not
    // counted as done, the fall to 20 below would be held behind it.
    stars->LandOldest();
    Seconds(1);
    EXPECT_NEAR(Fill(), PraiseAndProfitStateMgr::TransformPraiseToContinuous(28), 1e-4);
    EXPECT_EQ(bar->UpState(), 0) << "a rise that ends below the shown fill still counts as done";
    PraiseTo(20);
    Seconds(0.6f);
    EXPECT_NEAR(Fill(), PraiseAndProfitStateMgr::TransformPraiseToContinuous(20), 1e-4);
}

TEST_F(PraiseBarTest, AFallHeldBehindARiseIsShownWhenTheRiseEnds) {
    PraiseTo(50);
    PraiseTo(40);
    Seconds(1);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    stars->LandOldest();
    // Has to cover two moves: up to 50 at 0.5556, then down to 40 at 0.4444.
    Seconds(1.5f);
    EXPECT_NEAR(Fill(), PraiseAndProfitStateMgr::TransformPraiseToContinuous(40), 1e-4);
}

TEST_F(PraiseBarTest, FullPraisePulsesUntilAFall) {
    PraiseTo(100);
    EXPECT_EQ(stars->effectIds, std::vector<int>{2}) << "a rise to full praise flies the second star";
    stars->LandOldest();
    Seconds(2.5f);
    EXPECT_NEAR(Fill(), 1, 1e-4);
    EXPECT_TRUE(bar->IsMaxLevelEffectRunning());
    PraiseTo(90);
    // Checked with no time passed: the fall itself ends the pulse, not the end of its movement.
    EXPECT_FALSE(bar->IsMaxLevelEffectRunning());
}

TEST_F(PraiseBarTest, AStarThatCannotFlyLandsAtOnce) {
    stars->canFly = false;
    PraiseTo(52);
    Seconds(0.6f);
    EXPECT_NEAR(Fill(), PraiseAndProfitStateMgr::TransformPraiseToContinuous(52), 1e-4);
    EXPECT_EQ(bar->UpState(), 0);
}

TEST_F(PraiseBarTest, TheProfitPopupExplainsTheRateAndFollowsPraise) {
    SettleAt(80);
    auto& park = game::GamePlayDataHandler::Instance().Storage();
    park.adProfitLevel = 2;
    park.adProfitStartTime = game::DateUtil::GetTimestamp();
    park.adProfitEndTime = park.adProfitStartTime + 600;
    Tap(*Page("PraiseBar"));
    Seconds(0.3f);
    ASSERT_NE(game::ProfitDialog::instance, nullptr);
    EXPECT_EQ(TextOf("ProfitDialog/Panel/PraiseRow/Value"), "120%");
    EXPECT_EQ(TextOf("ProfitDialog/Panel/AdRow/Value"), "250%");
    // The rates multiply: 2.5 * 1.2 = 3, shown as 300%. At praise 40 the praise rate is 1, which
    // leaves 250%.
    EXPECT_EQ(TextOf("ProfitDialog/Panel/TotalRow/Value"), "300%");
    EXPECT_EQ(TextOf("ProfitDialog/Panel/PraiseRow/Name"), "Praise 80 profit");
    EXPECT_TRUE(Page("ProfitDialog/Panel/Arrow")->activeSelf());
    PraiseTo(40);
    EXPECT_EQ(TextOf("ProfitDialog/Panel/PraiseRow/Value"), "100%");
    EXPECT_EQ(TextOf("ProfitDialog/Panel/TotalRow/Value"), "250%");
    EXPECT_FALSE(Page("ProfitDialog/Panel/Arrow")->activeSelf());
    Tap(*Page("ProfitDialog/CloseMask"));
    Seconds(0.5f);
    EXPECT_EQ(game::ProfitDialog::instance, nullptr);
}

TEST(ProfitDialogFormat, GeneralFloatKeepsSevenSignificantDigits) {
    // The nearest float lies just above 120; seven digits round it to 120.0000 and the trailing
    // zeros go, while 112.5 keeps its decimal.
    EXPECT_EQ(game::ProfitDialog::GeneralFloat(120.00001f), "120");
    EXPECT_EQ(game::ProfitDialog::GeneralFloat(250), "250");
    EXPECT_EQ(game::ProfitDialog::GeneralFloat(2.5f * 1.2f * 100), "300");
    EXPECT_EQ(game::ProfitDialog::GeneralFloat(112.5f), "112.5");
}

}  // namespace
