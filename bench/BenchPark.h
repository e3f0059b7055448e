#pragma once
#include <filesystem>

#include "app/EngineServices.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/UiTypes.h"
#include "game/core/config/UrlConfig.h"
#include "game/guests/GuestGenMgr.h"
#include "game/startup/GameScene.h"
#include "game/startup/GameTypes.h"

namespace bench {

// The shipped park booted headless on the save in dataDir (a fresh one when the folder is empty), until its
// guest spawner has its templates; false when it did not get there in ten seconds. The engine's services are
// plugged in as the game's own start does (the HTTP client pumped and flushed every frame), on simulated time as a
// headless run of the game is, the ads stand-in's delays included: frames run far faster than real time, so on the
// real clock no ad would finish loading within the measured minutes.
inline bool BootPark(const std::filesystem::path& dataDir, int seed) {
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
    options.seed = seed;
    options.clockFollowsSimulation = true;
    options.firstScene = "Init";
    options.dataDir = dataDir.string();
    options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
    eng::Engine::Init(options);
    app::EngineServices::Install(options);
    for (int i = 0; i < 45 * 10; ++i) {
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        if (game::GameScene::instance && game::GuestGenMgr::instance &&
            !game::GuestGenMgr::instance->_prefabList.empty())
            return true;
    }
    return false;
}

}  // namespace bench
