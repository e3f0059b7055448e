// A long random session on the shipped game: touches of every kind from the first frame of the boot on (so during
// scene loads and window animations too), windows opened and closed through their own buttons at random moments,
// the language switched twice; then a quit and a restart on the same save.
//
// CI plays a few simulated minutes; SNOWFIELD_SOAK_MINUTES=60 plays the full hour in each case (10,000 touches an
// hour either way).
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/localisation/LanguageEnum.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/startup/GameScene.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/e2e/RandomPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTouchesPerHour = 10000;
constexpr uint32_t kSeed = 20261227;
constexpr double kStartUtc = 1798362000;  // 2026-12-27 09:00 UTC

int SoakMinutes(int ciMinutes) {
    const char* set = std::getenv("SNOWFIELD_SOAK_MINUTES");
    const int minutes = set ? std::atoi(set) : 0;
    return minutes > 0 ? minutes : ciMinutes;
}

class SoakTest : public startup_test::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        // A session replays: the same seed, the same dates.
        replaySeed = kSeed;
        replayClockStartUtc = kStartUtc;
        errorToken_ = eng::Log::AddListener([this](const std::string& text, const std::string&, eng::LogLevel level) {
            if (level >= eng::LogLevel::Error && !Expected(text)) errors.push_back(text);
        });
    }
    void TearDown() override {
        eng::Log::RemoveListener(errorToken_);
        BootTest::TearDown();
    }

    // Lines the session gives by design: the player's coins (1e11) are above the int range the progress report
    // sends, which says so each time; the upgrade window's zone tab says so of the first zone, which has no cost.
    static bool Expected(const std::string& text) {
        return text.rfind("Excess int max value", 0) == 0 || text == "金币获取失败!";
    }

    void RecordShowingWindows() {
        if (!game::WindowMgr::instance) return;
        for (const auto& window : game::WindowMgr::instance->showingWindowList)
            if (eng::GameObject* object = window.Get()) windowsSeen.insert(object->name());
    }

    // As the language window does it: saved with the user's settings, then every text follows.
    static void SwitchLanguage() {
        const bool cn = game::LocalizationMgr::Instance().GetLanguage() == game::LanguageEnum::cn;
        game::UserDataHandler::Instance().SetCurLanguage(cn ? game::LanguageEnum::en : game::LanguageEnum::cn);
    }

    // A returning player with a park half built and coins to spend, so taps buy, unlock and open everything.
    void UseReturningPlayersSave() {
        fs::create_directories(dataDir_);
        fs::copy(fs::path(SNOWFIELD_FIXTURES) / "mainpage" / "returning" / "Storage", dataDir_ / "Storage",
                 fs::copy_options::recursive);
    }

    // Boots and plays `minutes` of simulated time at 10,000 touches an hour, the language switched at a third and
    // at two thirds of the way.
    e2e::RandomPlayer Soak(int minutes) {
        const int frames = minutes * 60 * 45;
        const int touches = kTouchesPerHour * minutes / 60;
        e2e::RandomPlayer player(kSeed, frames / touches - 6);
        // Confirming the data reset deletes the save the restart is checked against.
        player.avoid = {"GameDataResetConfirmWindow"};
        Boot();
        int switches = 0;
        for (int frame = 0; frame < frames; ++frame) {
            player.Step();
            if ((frame == frames / 3 || frame == 2 * frames / 3) && game::GameScene::instance) {
                SwitchLanguage();
                ++switches;
            }
            RunFrames(1);
            if (frame % 15 == 0) RecordShowingWindows();
            if (game::TutorialMgr::instance && game::TutorialMgr::instance->isInHardTutorial) ++tutorialFrames;
        }
        EXPECT_EQ(ActiveScene(), "Game");
        EXPECT_EQ(switches, 2);
        EXPECT_GE(player.touches, touches * 9 / 10);
        return player;
    }

    // Quits as the application does, then starts a new process on the same save.
    void QuitRestartAndExpectTheSameCoins() {
        const double coins = game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue();
        game::MainDataHandler::SaveOnQuitOrBackground();
        replayClockStartUtc = eng::Clock::UtcSeconds();  // the restart goes on from the quit's time
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
        RegisterTypes();
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 30));
        EXPECT_DOUBLE_EQ(game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue(), coins);
        for (const auto& entry : fs::directory_iterator(dataDir_ / "Storage" / "svr"))
            EXPECT_NE(entry.path().extension(), ".corrupt") << entry.path() << " was set aside";
    }

    std::vector<std::string> errors;
    std::set<std::string> windowsSeen;
    int tutorialFrames = 0;

private:
    int errorToken_ = 0;
};

TEST_F(SoakTest, ARandomSessionNeverCrashesOrLogsAnErrorAndTheRestartLoadsTheSameCoins) {
    UseReturningPlayersSave();
    const int minutes = SoakMinutes(4);
    const e2e::RandomPlayer player = Soak(minutes);
    EXPECT_GT(player.buttonTaps, player.touches / 4);
    // The taps reached the windows (a handful at least, through their own buttons).
    EXPECT_GE(windowsSeen.size(), 5u) << ::testing::PrintToString(windowsSeen);
    QuitRestartAndExpectTheSameCoins();
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    std::printf("soak: %d simulated minutes, %d touches (%d on controls, %d drags, %d pinches), windows %s\n",
                minutes, player.touches, player.buttonTaps, player.drags, player.pinches,
                ::testing::PrintToString(windowsSeen).c_str());
}

// A first start: the story and the first tutorial's mask take the random touches.
TEST_F(SoakTest, AFirstStartUnderRandomTouchesNeverCrashesOrLogsAnError) {
    const int minutes = SoakMinutes(2);
    const e2e::RandomPlayer player = Soak(minutes);
    EXPECT_GT(tutorialFrames, 0);
    const std::vector<std::string> passed = game::TutorialDataHandler::Instance().storage.passedTutorialKeyList;
    QuitRestartAndExpectTheSameCoins();
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    std::printf("soak from a first start: %d simulated minutes, %d touches, %d frames under a tutorial, passed %s\n",
                minutes, player.touches, tutorialFrames, ::testing::PrintToString(passed).c_str());
}

}  // namespace
