// bake_paths [--check] [assets folder]
// Numbers the map's path nodes in map order, bakes Resources/ZonePathData.json, stores the orders of the "Game"
// sprites of Park/ParkMap.prefab and of the locked-zone covers, and prints the map summary. With --check it
// writes nothing and fails (exit 1), naming the first fault, when the shipped files are not what the map bakes
// to or the graph breaks the layout's rules.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tools/parkmap/MapFiles.h"

namespace {

namespace fs = std::filesystem;

bool WriteFile(const fs::path& path, const std::string& text) {
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!(out << text)) return false;
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    return !ec;
}

int Run(bool check, const fs::path& assets) {
    const fs::path prefabPath = assets / "Park/ParkMap.prefab";
    const fs::path cachePath = assets / "Resources/ZonePathData.json";
    const std::optional<std::string> prefab = parkmap::ReadFile(prefabPath);
    if (!prefab) {
        std::fprintf(stderr, "bake_paths: cannot read %s\n", prefabPath.c_str());
        return 1;
    }
    const auto covers = parkmap::ReadCovers(assets);
    if (check) {
        const std::string fault = parkmap::ParkMapBake::Check(*prefab, parkmap::ReadFile(cachePath).value_or(""), covers);
        if (!fault.empty()) {
            std::fprintf(stderr, "bake_paths --check: %s\n", fault.c_str());
            return 1;
        }
        std::printf("bake_paths --check: the map, its covers and the path cache agree\n");
        return 0;
    }
    parkmap::BakeResult baked = parkmap::ParkMapBake::Bake(*prefab, covers);
    if (!baked.error.empty()) {
        std::fprintf(stderr, "bake_paths: %s; nothing written\n", baked.error.c_str());
        return 1;
    }
    bool ok = WriteFile(prefabPath, baked.prefabText) && WriteFile(cachePath, baked.cacheText);
    for (const auto& [address, text] : baked.coverTexts) ok = ok && WriteFile(assets / address, text);
    if (!ok) {
        std::fprintf(stderr, "bake_paths: writing under %s failed\n", assets.c_str());
        return 1;
    }
    for (const std::string& line : baked.summary) std::printf("%s\n", line.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    fs::path assets = SNOWFIELD_SOURCE_ASSETS;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else if (!arg.empty() && arg[0] != '-')
            assets = arg;
        else {
            std::fprintf(stderr, "usage: bake_paths [--check] [assets folder]\n");
            return 2;
        }
    }
    eng::Log::SetOutputEnabled(false);
    eng::Log::AddListener([](const std::string& text, const std::string&, eng::LogLevel level) {
        if (level >= eng::LogLevel::Error) std::fprintf(stderr, "%s\n", text.c_str());
    });
    parkmap::StartEngine(assets.string());
    const int rc = Run(check, assets);
    eng::Engine::Shutdown();
    return rc;
}
