/*
 * Declares the shared holder of the item rows.
 */
#pragma once
#include <vector>

#include "game/core/config/ItemConfig.h"

namespace game {

// The item table.
class ItemConfigMgr {
public:
    static ItemConfigMgr& Instance();

    void Init();

    // Null for an unknown id; the row stays owned by the manager.
    const ItemConfig* GetItemConfigById(int id) const;

private:
    std::vector<ItemConfig> _itemConfigs;
};

}  // namespace game
