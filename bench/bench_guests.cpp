#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/UiTypes.h"
#include "game/core/config/UrlConfig.h"
#include "game/guests/GuestGenMgr.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/startup/GameScene.h"
#include "game/startup/GameTypes.h"

namespace {

namespace fs = std::filesystem;

// The shipped park booted headless on a fresh save.
bool BootPark(const fs::path& dataDir) {
    eng::Registry::ResetAll();
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    eng::RegisterEngineTypes();
    eng::RegisterUiTypes();
    game::RegisterGameTypes();
    eng::SceneFile::RegisterAll();
    eng::Log::SetOutputEnabled(false);
    game::UrlConfig::SetBaseUrl("");
    eng::EngineOptions options;
    options.headless = true;
    options.seed = 3;
    options.firstScene = "Init";
    options.dataDir = dataDir.string();
    options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
    eng::Engine::Init(options);
    for (int i = 0; i < 45 * 10; ++i) {
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        if (game::GameScene::instance && game::GuestGenMgr::instance &&
            !game::GuestGenMgr::instance->_prefabList.empty())
            return true;
    }
    return false;
}

// The park with `range(0)` guests walking their itineraries at once (spawning stopped, guests re-made as they
// leave), frame by frame: the frame's cost and, from the difference to the empty park, the cost per guest.
void BM_ParkFrameWithGuests(benchmark::State& state) {
    const int guests = static_cast<int>(state.range(0));
    const fs::path dataDir = fs::temp_directory_path() / ("snowfield_bench_guests_" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    if (!BootPark(dataDir)) {
        state.SkipWithError("the park did not boot");
        return;
    }
    game::GuestGenMgr& gen = *game::GuestGenMgr::instance;
    gen._canGenGuest = false;
    auto topUp = [&] {
        while (static_cast<int>(gen.activeGuestList.size()) < guests)
            if (!gen.CommonGenOneGuest()) break;
    };
    topUp();
    for (int i = 0; i < 45 * 20; ++i) {
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        topUp();
    }
    for (auto _ : state) {
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        state.PauseTiming();
        topUp();
        state.ResumeTiming();
    }
    state.counters["guests"] = static_cast<double>(gen.activeGuestList.size());
    state.counters["inPark"] = game::MainZoneMgr::instance ? game::MainZoneMgr::instance->GetNumInPark() : 0;
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
    fs::remove_all(dataDir);
}
BENCHMARK(BM_ParkFrameWithGuests)->Arg(0)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
