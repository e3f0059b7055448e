#pragma once
#include <vector>

#include "engine/assets/AssetReferenceChecker.h"

namespace game {

// The sprite and sound addresses the game's code builds from names (table columns, enumerations, fixed names),
// each with the place that asks for it. Templates' own references are found by AssetReferenceChecker. Reads the
// tables through AssetCatalog, so its root must be the assets folder.
class GameArtRequests {
public:
    static std::vector<eng::AssetRequest> Collect();

private:
    static void FromTables(std::vector<eng::AssetRequest>& out);
    static void FromDevices(std::vector<eng::AssetRequest>& out);
    static void FromCode(std::vector<eng::AssetRequest>& out);
};

}  // namespace game
