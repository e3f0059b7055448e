// The upgrade window's device tab on the shipped game booted headless: opening it with every device (33 groups
// of level cells), and one coin change while it is open (every cell checks whether its price is now owned).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneFile.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/ui/UiTypes.h"
#include "game/core/config/UrlConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/storage/FileUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/startup/GameScene.h"
#include "game/startup/GameTypes.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/ui/upgrade/UpgradeWindow.h"

namespace {

namespace fs = std::filesystem;

// The game booted once for the whole program, as a returning player.
struct BootedGame {
    // Null if the prefab did not load or is not a Template; Open checks for that.
    std::shared_ptr<eng::Template> window;

    // Prepares a save on disk and then boots from it. The asset root, the types and the scene
    // files are registered before Init is given its first scene.
    BootedGame() {
        eng::Log::SetOutputEnabled(false);
        eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
        eng::RegisterEngineTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        eng::SceneFile::RegisterAll();
        const fs::path data = fs::temp_directory_path() / ("snowfield_bench_upgrade_" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run could otherwise supply its
        // save.
        fs::remove_all(data);
        game::UrlConfig::SetBaseUrl("");
        game::FileUtil::SetPersistentDataPath(data);
        // The save path must be set by now, because SaveLocalData writes the passed tutorials to
        // disk for the boot that follows.
        auto& tutorials = game::TutorialDataHandler::Instance();
        tutorials.storage.passedTutorialKeyList = {"Newer1", "Newer2", "Newer3", "Newer4"};
        tutorials.SaveLocalData();
        eng::EngineOptions options;
        options.headless = true;
        options.firstScene = "Init";
        options.dataDir = data.string();
        options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
        eng::Engine::Init(options);
        // Stops as soon as the game scene exists; the cap of 2000 frames keeps a boot that never
        // gets there from looping forever. Ten further frames then run before the prefab is
        // loaded.
        for (int i = 0; i < 2000 && !game::GameScene::instance; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        for (int i = 0; i < 10; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        window = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("WindowPrefab/UpgradeWindow.prefab"));
    }

    // Makes a new window on each call and returns null if the template or the component is
    // missing. Without a window manager the parent is null. Init is called here, so callers must
    // not repeat it, but they do have to Remove the window.
    game::UpgradeWindow* Open() const {
        eng::Transform* layer = game::WindowMgr::instance ? game::WindowMgr::instance->layer1.Get() : nullptr;
        eng::GameObject* object = window ? eng::TemplateInstantiator::Instantiate(*window, layer) : nullptr;
        auto* opened = object ? object->GetComponent<game::UpgradeWindow>() : nullptr;
        if (opened) opened->Init();
        return opened;
    }
};

BootedGame& Game() {
    // Built on the first call, which both benchmarks make ahead of their timed loops, so booting
    // is never part of a result.
    static BootedGame game;
    return game;
}

void BM_OpenDeviceTabAll(benchmark::State& state) {
    BootedGame& game = Game();
    for (auto _ : state) {
        game::UpgradeWindow* window = game.Open();
        if (!window) {
            state.SkipWithError("no upgrade window");
            return;
        }
        benchmark::DoNotOptimize(window->GetDevicePage()->Groups().size());
        state.PauseTiming();
        // Closing the window and the frame after it are left out of the timing, and each iteration
        // starts with the previous window already removed.
        window->Remove();
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDeviceTabAll)->Unit(benchmark::kMillisecond);

void BM_CoinChangeWithDeviceTabOpen(benchmark::State& state) {
    BootedGame& game = Game();
    game::UpgradeWindow* window = game.Open();
    if (!window) {
        state.SkipWithError("no upgrade window");
        return;
    }
    // The window is opened once outside the loop, so an iteration is a single event sent to its
    // listeners.
    for (auto _ : state) game::EventMgr::Instance().coinChange.Invoke();
    // The booted game is shared, so the window must not stay behind for a benchmark that runs
    // later.
    window->Remove();
    eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
}
BENCHMARK(BM_CoinChangeWithDeviceTabOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
