#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/core/util/StrUtil.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/features/events/HotSellMgr.h"
#include "game/features/events/SchoolGuestMgr.h"
#include "game/park/input/InputHandlerMgr.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/tutorial/seams/TutorialEvaluationUnwired.h"
#include "game/state/handlers/SchoolGuestDataHandler.h"
#include "tests/eventtutorials/EventTutorialFixture.h"
#include "tests/tutorial/MissingAssets.h"

namespace eventtutorials_test {
namespace {

using Strings = std::vector<std::string>;

// A feature tutorial whose last tap step opens a window that cannot open.
struct UnopenedCase {
    const char* key;
    int expBefore;
    const char* window;
    // The words the player taps away, in order; the last tap opens the window.
    std::function<Strings()> words;
    // The feature's own state the window would have changed, unchanged when it never opened.
    std::function<bool()> untouched;
    // What the last word's tap is on: the screen, or the lifted part that opens the window.
    std::function<eng::GameObject*()> lastTapOn = [] { return nullptr; };
    // What the feature has put right some seconds after the tutorial gave up (none to wait for when empty).
    std::function<bool()> settled = {};
};

const UnopenedCase kSchoolBus{
    "schoolBus", 63, "SchoolGuestAdWindow",
    [] {
        return Strings{game::LocalizationMgr::GetText("tutorialSchoolBus1"),
                       game::StrUtil::ReplacePlaceHolder(game::LocalizationMgr::GetText("tutorialSchoolBus2"), "40")};
    },
    [] { return !game::SchoolGuestDataHandler::Instance().IsFreeSchoolGuestUsed(); },
    [] { return nullptr; },
    // The bus drives off as a refused one does, and its leaving starts the regular cooldown.
    [] {
        game::SchoolGuestMgr& school = game::SchoolGuestMgr::Instance();
        return school.GetBus() == nullptr && school.IsCountingDown();
    }};

const UnopenedCase kHotSell{
    "hotSell", 119, "HotSellPage",
    [] {
        return Strings{game::LocalizationMgr::GetText("tutorialHotSell2"),
                       game::LocalizationMgr::GetText("tutorialHotSell1")};
    },
    [] { return !game::HotSellMgr::Instance().isInHotSell; }};

const UnopenedCase kRating{
    "evaluation", 59, "EvaluationSystemWindow",
    [] { return Strings{game::LocalizationMgr::GetText("tutorialEvaluation1")}; },
    [] { return game::EvaluationSystemDataHandler::Intstance().GetEvaluationSystemLevel() == 1; },
    []() -> eng::GameObject* {
        eng::Button* badge = game::TutorialSeams::Get<game::ITutorialEvaluation>().EvaluationBadge();
        return badge ? &badge->gameObject() : nullptr;
    }};

// The window that the tutorial's tap opens has no template in this install: the window manager reports the failed
// open, and the tutorial gives the page and the camera back at once, with nothing over the screen, an error line
// naming the window and nothing recorded, so the park takes the player's taps again.
class UnopenedWindowTutorialTest : public EventTutorialTest {
protected:
    void RunToTheUnopenedWindow(const UnopenedCase& c) {
        BootBefore(c.key, c.expBefore);
        tutorial_test::MissingAssets missing({"WindowPrefab/" + std::string(c.window) + ".prefab"});
        GainExp(1);
        const Strings words = c.words();
        for (size_t i = 0; i < words.size(); ++i) {
            ASSERT_TRUE(WaitForWord(words[i], 8)) << words[i];
            eng::GameObject* opener = i + 1 == words.size() ? c.lastTapOn() : nullptr;
            if (opener) TapOn(*opener);
            else TapScreen();
        }
        ASSERT_TRUE(RunUntil([] { return !Running(); }, 3));
        const std::string window = c.window;
        EXPECT_TRUE(Logged("show window error, window prefab is not found. key: " + window));
        EXPECT_TRUE(Logged("tutorial " + std::string(c.key) + ": the window " + window + " did not open"));
        EXPECT_EQ(reports->sdk, Strings{"start"});
        EXPECT_EQ(std::count(Passed().begin(), Passed().end(), c.key), 0);
        RunFrames(5);
        EXPECT_FALSE(game::MainPageOccupyMgr::Instance().IsMainPageOccupy());
        EXPECT_FALSE(Overlay().IsMaskShown());
        EXPECT_FALSE(FingerShown());
        EXPECT_FALSE(WordShown());
        EXPECT_EQ(Overlay().LiftedCount(), 0u);
        ASSERT_NE(game::InputHandlerMgr::RunningInputHandler(), nullptr);
        EXPECT_FALSE(game::InputHandlerMgr::RunningInputHandler()->IsCameraLockingMove());
        EXPECT_TRUE(c.untouched());
        Picture(std::string(c.key) + "-window-missing");
        if (c.settled) {
            EXPECT_TRUE(RunUntil(c.settled, 8)) << "what the tutorial left in the park is put right";
            Picture(std::string(c.key) + "-window-missing-settled");
        }
        // A tap anywhere reaches the park again instead of a mask: no tutorial word comes back.
        TapScreen();
        RunFrames(10);
        EXPECT_FALSE(Running());
        EXPECT_FALSE(WordShown());
    }
};

TEST_P(UnopenedWindowTutorialTest, SchoolBusOffer) { RunToTheUnopenedWindow(kSchoolBus); }

TEST_P(UnopenedWindowTutorialTest, HotSellPage) { RunToTheUnopenedWindow(kHotSell); }

TEST_P(UnopenedWindowTutorialTest, RatingWindow) { RunToTheUnopenedWindow(kRating); }

EVENT_TUTORIAL_LANGUAGES(UnopenedWindowTutorialTest);

}  // namespace
}  // namespace eventtutorials_test
