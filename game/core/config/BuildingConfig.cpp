/*
 * Answers questions about one building row, from its own fields or, for upgrade prices, from
 * BuildingConfigMgr's tables, which must be loaded first.
 */
#include "game/core/config/BuildingConfig.h"

#include "game/core/config/BuildingConfigMgr.h"

namespace game {

bool BuildingConfig::IsDefaultUnlock() const { return unlockCondition.size() == 1 && unlockCondition[0] == "-1"; }

std::string BuildingConfig::GetBasePropertyValueStr(PropertyIdEnum propertyId) const {
    // The first matching pair wins if a property is listed twice.
    for (const auto& pair : baseProperty)
        if (pair.id == static_cast<int>(propertyId)) return pair.value1;
    return "0";
}

const std::vector<BigNumItemData>* BuildingConfig::GetUpgradePropertySpend(PropertyIdEnum propertyId, int level) const {
    // The lookup uses property and level only, so the price does not depend on this building. The
    // result points into the manager's row.
    const BuildingUpgradeConfig* upgrade = BuildingConfigMgr::Instance().GetBuildingUpgradeConfig(propertyId, level);
    return upgrade ? &upgrade->spend : nullptr;
}

}  // namespace game
