#pragma once
#include <optional>

#include "game/core/config/TreasureChestConfig.h"
#include "game/core/records/TreasureChestIdEnum.h"

namespace game {

// A snapshot of one chest: its saved state and the table row of its current level (absent when the table lacks
// it).
class TreasureChestDto {
public:
    TreasureChestIdEnum chestId = TreasureChestIdEnum::None;
    int level = 0;
    bool isOpenedLastChest = false;
    std::optional<::game::TreasureChestConfig> TreasureChestConfig;
};

}  // namespace game
