/*
 * Drives the park rating tutorial from its trigger to its end, once with the rise button present
 * and once without it. Both tests go through RunToStep4, which boots the game, gains the missing
 * experience, opens the rating window from the badge and taps on through the third word. From
 * there the paths part: the shipped table leads to a fourth word and a tap that raises the level,
 * while the fixture table ends the tutorial early. The config reader is shared by the whole
 * process, so it has to be set before the boot and cleared afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/Files.h"
#include "game/core/config/ConfigTextSource.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/tutorial/seams/TutorialEvaluationUnwired.h"
#include "game/ui/upgrade/EvaluationSystemWindow.h"
#include "tests/eventtutorials/EventTutorialFixture.h"

namespace eventtutorials_test {
namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

// The park rating tutorial on the shipped game: experience 59 -> 60 makes rating level 2 reachable.
class EvaluationTutorialTest : public EventTutorialTest {
protected:
    void TearDown() override {
        // The reader is static state: left in place, it would feed the fixture table to whichever
        // test runs next in this process.
        game::ConfigTextSource::SetReader({});
        EventTutorialTest::TearDown();
    }
    // The rating table the game loads comes from the fixtures, every other table from the shipped assets.
    static void RatingTableFromFixtures() {
        // Called with the bare table name: "evaluation_system_config" resolves to the fixture
        // folder's evaluation_system_config.json, another name to the same pattern under Config. A
        // missing file gives nullopt rather than an empty text.
        game::ConfigTextSource::SetReader([](const std::string& name) -> std::optional<std::string> {
            const fs::path dir = name == "evaluation_system_config" ? fs::path(SNOWFIELD_FIXTURES) / "eventtutorials"
                                                                   : fs::path(SNOWFIELD_SOURCE_ASSETS) / "Config";
            const fs::path file = dir / (name + ".json");
            if (!eng::Files::Exists(file)) return std::nullopt;
            return eng::Files::ReadText(file);
        });
    }
    static game::ITutorialEvaluation& Rating() { return game::TutorialSeams::Get<game::ITutorialEvaluation>(); }
    static int Level() { return game::EvaluationSystemDataHandler::Intstance().GetEvaluationSystemLevel(); }

    // From the experience gain to the rating window's next level explained.
    void RunToStep4(game::EvaluationSystemWindow*& window) {
        BootBefore("evaluation", 59);
        // 59 + 1 = 60, the experience at which the tutorial starts.
        GainExp(1);
        ASSERT_TRUE(WaitForWord(Text("tutorialEvaluation1"), 2));
        EXPECT_TRUE(FingerShown());
        EXPECT_EQ(Overlay().LiftedCount(), 1u);
        // The dimming mask takes a tap elsewhere: no window.
        TapScreen();
        // Twenty frames give a window opened by mistake time to appear before its absence is
        // checked.
        RunFrames(20);
        EXPECT_EQ(Showing<game::EvaluationSystemWindow>(), nullptr);
        Picture("evaluation-badge");
        eng::Button* badge = Rating().EvaluationBadge();
        ASSERT_NE(badge, nullptr);
        TapOn(badge->gameObject());
        // The second word has a placeholder for the current level's name, so the expected text
        // depends on the language of the run.
        const std::string level1 = GetParam().language == game::LanguageEnum::cn ? "雪地新人" : "Snow Rookie";
        ASSERT_TRUE(WaitForWord(game::StrUtil::ReplacePlaceHolder(Text("tutorialEvaluation2"), level1), 3));
        window = Showing<game::EvaluationSystemWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Overlay().LiftedCount(), 1u) << "the current level lifted";
        Picture("evaluation-window");
        TapScreen();
        EXPECT_EQ(Word(), Text("tutorialEvaluation3"));
        // Leaves the third word. What follows depends on the rise button, so each test checks it
        // for itself.
        TapScreen();
    }
};

TEST_P(EvaluationTutorialTest, TheBadgeTheLevelsAndTheRiseTappedLikeAPlayerRaiseTheRatingToTwo) {
    game::EvaluationSystemWindow* window = nullptr;
    RunToStep4(window);
    // A failed ASSERT in RunToStep4 returns only from that helper. Without this check the test
    // would go on and use a window that may still be null.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Word(), Text("tutorialEvaluation4"));
    EXPECT_EQ(Overlay().LiftedCount(), 1u);
    Picture("evaluation-rise");
    // Read before the tap, so that the reward is measured as a difference of 500 whatever the save
    // already held.
    const double coins = ItemNum(game::BigNumItemData::COIN);
    EXPECT_EQ(Level(), 1);
    EXPECT_FALSE(game::GuestDataHandler::Instance().IsUnlock(60004));
    TapOn(window->canJoinBtn.Get()->gameObject());
    RunFrames(5);

    EXPECT_EQ(Level(), 2);
    EXPECT_NEAR(ItemNum(game::BigNumItemData::COIN), coins + 500, 1e-6);
    EXPECT_TRUE(game::GuestDataHandler::Instance().IsUnlock(60004));
    EXPECT_EQ(reports->events, (Strings{"TutorialEvaluation1", "TutorialEvaluation2", "TutorialEvaluation3",
                                        "TutorialEvaluation4"}));
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 14 evaluation"}));
    // BootBefore left this key out of the passed list, so a count of 1 means it was added, and not
    // twice.
    EXPECT_EQ(std::count(Passed().begin(), Passed().end(), "evaluation"), 1);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Overlay().IsMaskShown());
    EXPECT_FALSE(WordShown());
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
}

TEST_P(EvaluationTutorialTest, WithoutTheRiseButtonItEndsAfterTheNextLevelAndTheWindowStaysOpen) {
    // Has to come before RunToStep4, which boots the game and with it loads the tables.
    RatingTableFromFixtures();
    game::EvaluationSystemWindow* window = nullptr;
    RunToStep4(window);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(window->canJoinBtn.Get()->gameObject().activeSelf());
    EXPECT_TRUE(Logged("TutorialEvaluation -> btn activeSelf is false"));
    // No fourth event, since that step never shows, yet the completion below is reported as in the
    // full run.
    EXPECT_EQ(reports->events, (Strings{"TutorialEvaluation1", "TutorialEvaluation2", "TutorialEvaluation3"}));
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 14 evaluation"}));
    EXPECT_EQ(std::count(Passed().begin(), Passed().end(), "evaluation"), 1);
    // The same window object, not one opened anew: ending early neither closes it nor raises the
    // level.
    EXPECT_EQ(Showing<game::EvaluationSystemWindow>(), window);
    EXPECT_EQ(Level(), 1);
    EXPECT_FALSE(Overlay().IsMaskShown());
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
}

EVENT_TUTORIAL_LANGUAGES(EvaluationTutorialTest);

}  // namespace
}  // namespace eventtutorials_test
