#pragma once
// What the map's tools, tests and benchmarks share: the engine started headless over an assets folder with every
// component type, and the map's files read from it.
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/data/EngineTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/startup/GameTypes.h"
#include "tools/parkmap/ParkMapBake.h"

namespace parkmap {

inline void StartEngine(const std::string& assets) {
    eng::AssetCatalog::SetRoot(assets);
    eng::RegisterEngineTypes();
    eng::RegisterUiTypes();
    game::RegisterGameTypes();
    eng::EngineOptions options;
    options.headless = true;
    eng::Engine::Init(options);
}

inline std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The covers' texts by address; empty for a cover that is missing.
inline std::map<std::string, std::string> ReadCovers(const std::filesystem::path& assets) {
    std::map<std::string, std::string> covers;
    for (const char* name : kCoverNames) {
        const std::string address = std::string("NotUnlockZone/NotUnlock") + name + ".prefab";
        covers[address] = ReadFile(assets / address).value_or("");
    }
    return covers;
}

}  // namespace parkmap
