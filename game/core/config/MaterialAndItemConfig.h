#pragma once
#include "game/core/config/ItemConfig.h"
#include "game/core/config/MaterialConfig.h"

namespace game {

// A material's row and the item row of the same id (null when the item table lacks it).
class MaterialAndItemConfig {
public:
    const MaterialConfig* materialConfig = nullptr;
    const ItemConfig* itemConfig = nullptr;
};

}  // namespace game
