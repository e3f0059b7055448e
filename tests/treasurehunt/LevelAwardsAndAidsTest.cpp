/*
 * Checks parts of a hunt that an ordinary run by taps does not reach: the list of level awards,
 * the result numbers for each level and the developer's sculpture reset. Each test opens a real
 * free run first and then works on the window's children directly, by calling them, by setting the
 * level or by touching their place on the screen. The reset test runs once with the developer
 * tools on and once with them off.
 */
#include <string>
#include <vector>

#include "game/core/config/DevTools.h"
#include "game/core/config/GameConfig.h"
#include "game/treasurehunt/ChressTest.h"
#include "game/treasurehunt/TreasureHuntPassLevelAwardWindowItem.h"
#include "treasurehunt/HuntRunFixture.h"

namespace hunt_test {
namespace {

using Clearance = game::TreasureHuntClearanceRewardTypeEnum;

class LevelAwardsAndAidsTest : public HuntRunTest {
protected:
    void TearDown() override {
        // The parameterised test may have turned the tools on; switching them off here keeps that
        // from reaching the next test.
        game::DevTools::SetEnabled(false);
        HuntRunTest::TearDown();
    }
    static game::TreasureHuntPassLevelAwardWindowItem* LevelList() {
        // The argument true includes inactive children. The list starts hidden, so a search among
        // active ones would miss it.
        return Game() ? Game()->gameObject().GetComponentInChildren<game::TreasureHuntPassLevelAwardWindowItem>(true)
                      : nullptr;
    }
    static game::ChressTest* ResetButton() {
        // Inactive children count here too, as the button has to be found even where it is meant
        // to be hidden.
        return Game() ? Game()->gameObject().GetComponentInChildren<game::ChressTest>(true) : nullptr;
    }
    // A touch at the element's place whether or not it is shown.
    void TouchAt(const eng::Component& element) {
        eng::Vector3 at = camera->WorldToScreenPoint(element.transform().position());
        eng::Input::PressTouch(1, {at.x, at.y});
        eng::Engine::RunFrame(0.05f);
        eng::Input::ReleaseTouch(1, {at.x, at.y});
        eng::Engine::RunFrame(0.05f);
    }
};

TEST_F(LevelAwardsAndAidsTest, TheLevelAwardListShowsEachLevelsRewardKindForThreeSeconds) {
    Open();
    StartFreeRun();
    game::TreasureHuntPassLevelAwardWindowItem* list = LevelList();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->gameObject().activeSelf()) << "nothing in a run opens it";
    // Four made-up rewards for levels 1 to 4, one of each kind and one with none, so that every
    // label is checked whatever the tables hold.
    std::vector<game::TreasureHuntClearanceRewardDto> rewards(4);
    const Clearance kinds[] = {Clearance::Coin, Clearance::HighStarSnowSculpture, Clearance::FunctionCard,
                               Clearance::None};
    for (int i = 0; i < 4; ++i) {
        rewards[static_cast<size_t>(i)].levelId = i + 1;
        rewards[static_cast<size_t>(i)].rewardType = kinds[i];
    }
    int completions = 0;
    list->Init(rewards, [&completions] { ++completions; });
    EXPECT_TRUE(list->gameObject().activeInHierarchy());
    ASSERT_EQ(list->Lines().size(), 4u);
    const char* want[][2] = {
        {"第1关", "Coin"}, {"第2关", "HighStarSnowSculpture"}, {"第3关", "FunctionCard"}, {"第4关", "None"}};
    for (size_t i = 0; i < 4; ++i) {
        game::TreasureHuntLevelAwardItem* line = list->Lines()[i].Get();
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->gameObject().activeSelf());
        // A line under another parent would still be in the list but would stand outside its
        // layout.
        EXPECT_EQ(line->transform().parent(), list->awardItemParent.Get());
        EXPECT_EQ(line->levelNumTxt->text, want[i][0]);
        EXPECT_EQ(line->awardNameTxt->text, want[i][1]);
    }
    // The two waits bracket the three seconds: at 2.8 s the list is still open with no completion,
    // at 3.2 s it is closed with exactly one. The margins absorb the 0.05 s frames.
    RunSeconds(2.8f);
    EXPECT_TRUE(list->gameObject().activeSelf());
    EXPECT_EQ(completions, 0);
    RunSeconds(0.4f);
    EXPECT_FALSE(list->gameObject().activeSelf());
    EXPECT_EQ(completions, 1);

    // Shown again with the run's own rewards: the lines are the new ones only, and a missing completion is fine.
    list->Init(Game()->awardData, nullptr);
    // Had the four earlier lines been kept, the count would be four too high.
    EXPECT_EQ(list->Lines().size(), Game()->awardData.size());
    // The count of completions must stay at 1 after this wait, which shows that the first callback
    // was not kept for the second showing.
    RunSeconds(3.2f);
    EXPECT_FALSE(list->gameObject().activeSelf());
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelAwardsAndAidsTest, TheCurrentLevelsResultIsALossOrACashOutOnLevelsOneToFive) {
    Open();
    StartFreeRun();
    game::TreasureHuntWindow* run = Game();
    ASSERT_NE(run, nullptr);
    // A loss gives the level less 1 and a cash-out the level plus 4, so level 3 gives 2 and 7.
    // Levels 0 and 6 lie just outside the range, and both kinds give 11 there.
    struct Case {
        int level;
        int lose;
        int leave;
    } cases[] = {{0, 11, 11}, {1, 0, 5}, {3, 2, 7}, {5, 4, 9}, {6, 11, 11}};
    for (const Case& c : cases) {
        // Set directly, so no level has to be played to ask for its result.
        run->curLevel = c.level;
        EXPECT_EQ(run->GetCurLevelEnum(game::AdSpotType::GameLose), c.lose) << c.level;
        EXPECT_EQ(run->GetCurLevelEnum(game::AdSpotType::GainAwardLeave), c.leave) << c.level;
    }
}

// The sculpture reset shows only in a developer build of the tables with the developer tools on; anywhere else
// it is hidden and a tap at its place resets nothing.
class SculptureResetButtonTest : public LevelAwardsAndAidsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SculptureResetButtonTest, ShowsOnlyInADeveloperBuildWithTheDeveloperTools) {
    const bool tools = GetParam();
    // Set before Open, so the run is built with the switch already in place.
    ASSERT_TRUE(game::DevTools::SetEnabled(tools));
    // The expectation follows the build of the tables: with production tables the button must stay
    // hidden even when the tools are on.
    const bool available = tools && !game::GameConfig::IsProd();
    EXPECT_EQ(game::ChressTest::IsAvailable(), available);
    Open();
    StartFreeRun();
    game::ChressTest* reset = ResetButton();
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->gameObject().activeInHierarchy(), available);
    // Tap would fail on a hidden element, while here the touch has to land in both cases to show
    // that nothing answers it.
    TouchAt(*reset);
    EXPECT_EQ(services->sculptureResets, available ? 1 : 0);
}

// Bool supplies false and true, one run of the test for each.
INSTANTIATE_TEST_SUITE_P(DeveloperTools, SculptureResetButtonTest, ::testing::Bool());

}  // namespace
}  // namespace hunt_test
