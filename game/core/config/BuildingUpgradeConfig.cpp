/*
 * Answers from one upgrade row whether its property ends there and what coins it costs.
 */
#include "game/core/config/BuildingUpgradeConfig.h"

#include "game/core/config/BuildingConfigMgr.h"

namespace game {

bool BuildingUpgradeConfig::IsMaxLevel() const { return level >= BuildingConfigMgr::Instance().GetPropertyMaxLevel(type); }

// Points into spend, so changing that vector can leave the pointer dangling.
const BigNumItemData* BuildingUpgradeConfig::GetUnlockCoinItemData() const {
    return spend.empty() ? nullptr : &spend.front();
}

}  // namespace game
