#pragma once
#include <filesystem>

namespace game {

// Hands the engine's settings of the run (data folder, back end, asset folder) to the game services that read
// them.
class StartUpSettings {
public:
    static void Apply();
    // The asset folder of the run: the engine's setting, else the asset catalogue's root.
    static std::filesystem::path AssetsRoot();
};

}  // namespace game
