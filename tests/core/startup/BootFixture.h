#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/bridge/RewardedAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTypes.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/config/UrlConfig.h"
#include "game/startup/GameTypes.h"
#include "game/startup/StartUpLog.h"
#include "game/core/storage/FileUtil.h"
#include "game/state/handlers/TutorialDataHandler.h"

namespace startup_test {

namespace fs = std::filesystem;

// Boots the shipped scenes headless in this process, with the save in a fresh temporary folder and no back end.
// `trace` collects the start-up steps as they are logged, plus what a test adds to it.
class BootTest : public ::testing::Test {
protected:
    // Again after every registry reset, which forgets the types.
    static void RegisterTypes() {
        eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
        eng::RegisterEngineTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        eng::SceneFile::RegisterAll();
    }

    void SetUp() override {
        RegisterTypes();
        eng::Log::SetOutputEnabled(false);
        dataDir_ = fs::temp_directory_path() / ("snowfield_boot_" + std::to_string(::getpid()));
        fs::remove_all(dataDir_);
        game::UrlConfig::SetBaseUrl("");
        logToken_ = eng::Log::AddListener([this](const std::string& text, const std::string&, eng::LogLevel) {
            if (text.rfind(game::StartUpLog::kPrefix, 0) == 0) trace.push_back(text.substr(10));
        });
    }

    void TearDown() override {
        eng::Log::RemoveListener(logToken_);
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
        fs::remove_all(dataDir_);
    }

    // A returning player: every newcomer tutorial already passed in the save.
    void SaveNewcomerTutorialsPassed() { SaveTutorialsPassed({"Newer1", "Newer2", "Newer3", "Newer4"}); }
    // A returning player in free play: besides the newcomer chain, the feature tutorials that experience and the
    // features' unlocks bring are passed, so none of them takes the screen during the test.
    void SaveFreePlayTutorialsPassed() {
        std::vector<std::string> keys = {"Newer1", "Newer2", "Newer3", "Newer4"};
        keys.insert(keys.end(), FreePlayFeatureTutorials().begin(), FreePlayFeatureTutorials().end());
        SaveTutorialsPassed(keys);
    }
    static const std::vector<std::string>& FreePlayFeatureTutorials() {
        static const std::vector<std::string> keys = {"skiLowBeltLineUp", "materialGather", "Order", "treasureHunt"};
        return keys;
    }
    void SaveTutorialsPassed(const std::vector<std::string>& keys) {
        game::FileUtil::SetPersistentDataPath(dataDir_);
        auto& tutorials = game::TutorialDataHandler::Instance();
        tutorials.storage.passedTutorialKeyList = keys;
        tutorials.SaveLocalData();
        eng::Registry::ResetAll();
        RegisterTypes();
    }

    void Boot(const std::string& firstScene = "Init") {
        eng::EngineOptions options;
        options.headless = true;
        options.firstScene = firstScene;
        options.dataDir = dataDir_.string();
        options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
        if (replaySeed) {
            options.seed = replaySeed;
            options.clockFollowsSimulation = true;
            options.clockStartUtc = replayClockStartUtc;
        }
        eng::Engine::Init(options);
        // As the application does headless: the frame's touches (injected by tests) reach the UI and the park,
        // and the ads stand-in's delays run on simulated time.
        eng::Engine::AddHook(eng::FramePhase::Input, [] { eng::Input::Update(); });
        eng::RewardedAds::Instance().FollowClock(eng::Time::unscaledTime);
        eng::Engine::AddHook(eng::FramePhase::Input,
                             [] { eng::RewardedAds::Instance().AdvanceClock(eng::Time::unscaledTime); });
    }

    // The music player the scene would give the sound manager, with a clip per track, once the boot scene is up.
    void GiveAudioMgrAPlayer() {
        game::AudioMgr* audio = game::AudioMgr::Instance();
        ASSERT_NE(audio, nullptr);
        audio->bgmAudioSource = audio->gameObject().AddComponent<eng::AudioSource>();
        audio->commonBgm = std::make_shared<eng::AudioClip>("Common", "Sound/Common.mp3");
        audio->plotBgm = std::make_shared<eng::AudioClip>("Plot", "Sound/Plot.mp3");
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    }

    // Frames until the predicate holds, at most `seconds` of simulated time; whether it came to hold.
    template <class Pred>
    bool RunUntil(Pred pred, double seconds) {
        const int frames = static_cast<int>(seconds / eng::Engine::kHeadlessStep);
        for (int i = 0; i < frames && !pred(); ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        return pred();
    }

    static std::string ActiveScene() { return eng::SceneManager::GetActiveScene().name(); }

    // Position of the first entry equal to `step` at or after `from`; npos when there is none.
    size_t Find(const std::string& step, size_t from = 0) const {
        for (size_t i = from; i < trace.size(); ++i)
            if (trace[i] == step) return i;
        return std::string::npos;
    }

    std::vector<std::string> trace;
    fs::path dataDir_;
    // Set before Boot for a session that replays frame for frame: the game's random source starts from this seed
    // and the wall clock follows simulated time from replayClockStartUtc. Unset: a seed drawn from the system and
    // the real clock.
    std::optional<uint32_t> replaySeed;
    double replayClockStartUtc = 0;

private:
    int logToken_ = 0;
};

}  // namespace startup_test
