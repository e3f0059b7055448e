#pragma once
#include <optional>
#include <vector>

#include "game/core/config/TreasureChestConfig.h"

namespace game {

// The treasure chest levels.
class TreasureChestConfigMgr {
public:
    static TreasureChestConfigMgr& Instance();

    void Init();

    // Null with an error log when there is no such row.
    const TreasureChestConfig* GetTreasureChestConfigByIdAndLevel(TreasureChestIdEnum chestId, int level) const;
    // The distinct chest ids in order of first appearance; nothing, with an error log, for an empty table.
    std::optional<std::vector<TreasureChestIdEnum>> GetAllTreasureChestId() const;

private:
    std::vector<TreasureChestConfig> _treasureChestConfigs;
};

}  // namespace game
