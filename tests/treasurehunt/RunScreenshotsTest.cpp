/*
 * Plays hunts through the real windows and saves a picture at chosen moments. No pixels are
 * compared: a test fails when a step can't be reached, a picture can't be saved or an unexpected
 * error is logged. Each test opens the game in its parameter's language, then installs an
 * offscreen renderer, and from there mixes taps, simulated time and Shot. Steps can't be reordered
 * freely, because a tap needs what an earlier step brought up.
 */
#include <filesystem>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/treasurehunt/TreasureHuntGameOverWindow.h"
#include "game/treasurehunt/TreasureHuntLoseWindow.h"
#include "game/treasurehunt/TreasureHuntPassLevelAwardWindowItem.h"
#include "game/treasurehunt/TreasureHuntSnowSculptureResolveWindow.h"
#include "game/treasurehunt/TreasureHuntTipsPage.h"
#include "game/treasurehunt/TreasureHuntViewAllGetAwardWindow.h"
#include "treasurehunt/HuntRunFixture.h"

namespace hunt_test {
namespace {

using Reward = game::TreasureHuntRewardPieceTypeEnum;

// A run drawn offscreen at its moments, in both languages, into <temp>/snowfield-hunt-shots/<language>-<moment>.png.
class RunScreenshotsTest : public HuntRunTest, public ::testing::WithParamInterface<game::LanguageEnum> {
protected:
    // An existing folder is accepted, so both languages and repeated runs share one; the language
    // prefix keeps their pictures apart.
    void SetUp() override {
        HuntRunTest::SetUp();
        folder = std::filesystem::temp_directory_path() / "snowfield-hunt-shots";
        std::filesystem::create_directories(folder);
        language = GetParam() == game::LanguageEnum::cn ? "cn" : "en";
    }
    // The renderer is installed globally, so it is taken out here; otherwise the next test would
    // begin with this one's.
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        HuntRunTest::TearDown();
    }
    // A failed creation ends Draw alone: the assertion returns from this function, not from the
    // test that called it.
    void Draw() {
        auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
    }
    // Runs one more frame first, so the picture shows the effect of the last step; game time moves
    // on by 0.05 s each time. A failed save is reported without stopping the later pictures.
    void Shot(const std::string& moment) {
        eng::Engine::RunFrame(0.05f);
        std::string path = (folder / (language + "-" + moment + ".png")).string();
        EXPECT_TRUE(eng::Graphics::SaveScreenshot(path)) << path;
    }
    // For windows that need no data before they show, hence the empty callback. A window that
    // needs Init calls ShowAsync itself, as the resolve window does below.
    template <class T>
    void OpenWindow(const std::string& key) {
        game::WindowMgr::instance->ShowAsync<T>(key, [](T*) {});
        RunSeconds(0.6f);
    }

    std::filesystem::path folder;
    std::string language;
};

// One session in four parts: a run that meets a bomb, goes on through the lose window's ad button
// and ends at a bomb on level 2; a cleared run; a cash-out; and windows opened without a run.
TEST_P(RunScreenshotsTest, TheRunAtItsMoments) {
    Open(true, GetParam());
    Draw();
    // Created after Open and Draw, so it judges only what is logged from here on.
    testutil::LogCapture logs;
    OpenStartWindow();
    Shot("start-free");
    auto* start = Find<game::GoTreasureHuntWindow>();
    Tap(start->materialBtn.Get());
    RunSeconds(0.4f);
    Shot("bubble");
    Tap(start->perViewMask.Get());
    RunSeconds(0.4f);
    Tap(start->goBtn.Get());
    ASSERT_TRUE(RunUntil([] { return Game() != nullptr; }, 3));
    RunSeconds(0.5f);
    Shot("entry");
    // Fixed waits add up from the moment the run exists: about 4 s for this picture, 9.3 s for the
    // covered one and 10 s for the shift. If the opening's timing changes, these waits must change
    // with it, as no check ties a picture to its phase.
    RunSeconds(3.4f);
    Shot("memorise");
    RunSeconds(5.3f);
    Shot("covered");
    RunSeconds(0.7f);
    Shot("shift");
    ASSERT_TRUE(WaitForPlay());
    TapTile(Reward(Reward::Coin));
    TapTile(Reward(Reward::SnowSculpture));
    RunSeconds(1);
    Shot("play");
    TapTile(Bomb());
    RunSeconds(0.3f);
    Shot("bomb");
    ASSERT_TRUE(WaitForLoseWindow());
    Shot("lose");
    Tap(Find<game::TreasureHuntLoseWindow>()->adBtn.Get());
    RunSeconds(1);
    // Game() is tested first because the condition is polled and must not read the level of a run
    // that isn't there.
    ASSERT_TRUE(RunUntil([] { return Game() && Game()->curLevel == 2; }, 10));
    ASSERT_TRUE(WaitForPlay());
    TapTile(Reward(Reward::SnowSculpture, 53102));
    RunSeconds(1);
    Tap(Awards()->snowSculptureBtn.Get());
    RunSeconds(0.4f);
    Shot("sculpture-bubble");
    Tap(Awards()->awardParticularsMask.Get());
    RunSeconds(0.4f);
    TapTile(Bomb());
    // The game-over panel belongs to the run and is switched on and off, so its active flag is
    // polled instead of searching for a window.
    ASSERT_TRUE(RunUntil([] { return Game()->gameOverWindow->gameObject().activeSelf(); }, 3));
    RunSeconds(0.5f);
    Shot("panel");
    Tap(Game()->gameOverWindow->closeBtn.Get());
    RunSeconds(1);
    // The start window is still there after the run has closed, so it is closed by hand before the
    // next part opens a run.
    Find<game::GoTreasureHuntWindow>()->Close();
    RunSeconds(0.5f);

    // A cleared run's overview.
    StartFreeRun();
    PlayLevelOne();
    PlayLevelTwo();
    ASSERT_TRUE(RunUntil([] { return Find<game::TreasureHuntViewAllGetAwardWindow>() != nullptr; }, 10));
    RunSeconds(2.5f);
    Shot("overview-cleared");
    Tap(Find<game::TreasureHuntViewAllGetAwardWindow>()->bgBtn.Get());
    RunSeconds(0.5f);

    // A cash-out's overview.
    StartFreeRun();
    TapTile(Reward(Reward::Coin));
    TapTile(Reward(Reward::Material));
    RunSeconds(1);
    Tap(Game()->gainBtn.Get());
    ASSERT_TRUE(RunUntil([] { return Find<game::TreasureHuntViewAllGetAwardWindow>() != nullptr; }, 3));
    RunSeconds(2);
    Shot("overview-cashout");
    Tap(Find<game::TreasureHuntViewAllGetAwardWindow>()->skipAniBtn.Get());
    RunSeconds(0.5f);

    // No start left: the no-start button; then the pages of their own.
    Park().treasureHuntFreeStartRemainTimes = 0;
    // Five ad starts use up the day's ad allowance; with no free start and no card either, only
    // the no-start button is left.
    game::EveryDayStorageDataHandler::Instance().SayData("TreasureHuntStartAdTimes", 5);
    OpenStartWindow();
    Shot("start-none");
    Find<game::GoTreasureHuntWindow>()->Close();
    RunSeconds(0.5f);
    game::WindowMgr::instance->ShowAsync<game::TreasureHuntSnowSculptureResolveWindow>(
        game::WindowPrefabKeyEnum::treasureHuntSnowSculptureResolveWindow,
        [](game::TreasureHuntSnowSculptureResolveWindow* w) { w->Init({50000, game::BigNumber(1.2e8)}, nullptr, nullptr); });
    RunSeconds(0.6f);
    Shot("resolve");
    Tap(Find<game::TreasureHuntSnowSculptureResolveWindow>()->maskBtn.Get());
    RunSeconds(0.5f);
    OpenWindow<game::TreasureHuntTipsPage>(game::WindowPrefabKeyEnum::treasureHuntTipsPage);
    Shot("rules");
    // The fixture's tables lack the clearance pools of levels 3 to 5 and the rating table; nothing else may fail.
    for (const auto& line : logs.lines)
        if (line.level >= eng::LogLevel::Error && line.text.find("过关奖励奖品池为空") == std::string::npos &&
            line.text.find("评级") == std::string::npos && line.text.find("GetCurSituationString") == std::string::npos)
            ADD_FAILURE() << line.text;
}

TEST_P(RunScreenshotsTest, TheLevelAwardList) {
    Open(true, GetParam());
    Draw();
    StartFreeRun();
    // The argument true includes inactive children, so the list is found even when it isn't
    // showing.
    auto* list = Game()->gameObject().GetComponentInChildren<game::TreasureHuntPassLevelAwardWindowItem>(true);
    ASSERT_NE(list, nullptr);
    // Filled by hand from the run's own award data, so no level has to be cleared first.
    list->Init(Game()->awardData, nullptr);
    RunSeconds(0.2f);
    Shot("level-awards");
}

// Both tests run once per language: 17 pictures each, 34 in a full pass.
INSTANTIATE_TEST_SUITE_P(Languages, RunScreenshotsTest, ::testing::Values(game::LanguageEnum::cn, game::LanguageEnum::en));

}  // namespace
}  // namespace hunt_test
