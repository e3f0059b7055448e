/*
 * Starts the one engine that fuzz inputs run against and takes it down at exit. The first Init
 * call registers the component types before the engine starts, and fixes seed, time and time zone
 * so that a run doesn't depend on the wall clock. Engine and game both save under DataDir, which
 * Init empties first.
 */
#include "tests/fuzz/FuzzGame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/UiTypes.h"
#include "game/core/config/UrlConfig.h"
#include "game/core/storage/FileUtil.h"
#include "game/core/time/TimeMgr.h"
#include "game/startup/GameTypes.h"

namespace fuzz {

std::filesystem::path FuzzGame::AssetsDir() { return SNOWFIELD_SOURCE_ASSETS; }

std::filesystem::path FuzzGame::DataDir() {
    // In memory where there is such a folder: every input writes saves, and each write is synced.
    std::error_code ec;
    static const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers running side by side out of each other's saves: process 42 gets
    // snowfield_fuzz_42.
    static const std::filesystem::path folder = base / ("snowfield_fuzz_" + std::to_string(::getpid()));
    return folder;
}

void FuzzGame::Init() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::Log::SetOutputEnabled(false);
    eng::AssetCatalog::SetRoot(AssetsDir());
    eng::RegisterEngineTypes();
    eng::RegisterUiTypes();
    game::RegisterGameTypes();
    eng::SceneFile::RegisterAll();
    // A killed process that had the same id may have left its saves here.
    std::filesystem::remove_all(DataDir());
    eng::EngineOptions options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = DataDir().string();
    options.assetsDir = AssetsDir().string();
    eng::Engine::Init(options);
    eng::Clock::SetTimeZoneOffset(0);
    eng::Clock::SetSource([] { return 1710072000.0; });
    game::FileUtil::SetPersistentDataPath(DataDir());
    game::UrlConfig::SetBaseUrl("");
    eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
    // The engine goes down before the statics it was built on (libFuzzer ends with exit()).
    std::atexit([] {
        // DataDir's static path was built before this handler was registered, so it still exists
        // when the handler runs.
        eng::Engine::Shutdown();
        std::filesystem::remove_all(DataDir());
    });
}

void FuzzGame::Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz property failed: %s\n", what.c_str());
    // abort() skips the exit handler, so the save folder stays on disk.
    std::abort();
}

}  // namespace fuzz
