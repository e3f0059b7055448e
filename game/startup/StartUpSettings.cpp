/*
 * Copies the run's engine options into the file, URL and config services; an empty data folder or
 * back end leaves its service untouched, while the config folder is set in any case because
 * AssetsRoot has a fallback.
 */
#include "game/startup/StartUpSettings.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "game/core/config/ConfigTextSource.h"
#include "game/core/config/UrlConfig.h"
#include "game/core/storage/FileUtil.h"

namespace game {

std::filesystem::path StartUpSettings::AssetsRoot() {
    const std::string& assets = eng::Engine::options().assetsDir;
    return assets.empty() ? std::filesystem::path(eng::AssetCatalog::Root()) : std::filesystem::path(assets);
}

void StartUpSettings::Apply() {
    const eng::EngineOptions& options = eng::Engine::options();
    if (!options.dataDir.empty()) FileUtil::SetPersistentDataPath(options.dataDir);
    // Without --backend the base stays as the environment gave it.
    if (!options.backendUrl.empty()) UrlConfig::SetBaseUrl(options.backendUrl);
    // An asset folder of "X" gives "X/Config".
    ConfigTextSource::SetFolder(AssetsRoot() / "Config");
}

}  // namespace game
