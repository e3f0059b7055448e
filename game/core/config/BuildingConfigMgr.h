#pragma once
#include <map>
#include <vector>

#include "game/core/config/BuildingConfig.h"
#include "game/core/config/BuildingPhaseConfig.h"
#include "game/core/config/BuildingUpgradeConfig.h"
#include "game/core/config/BuildingUpgradeDescConfig.h"

namespace game {

// The building tables: buildings, their property levels, property texts and looks.
class BuildingConfigMgr {
public:
    static BuildingConfigMgr& Instance();

    void Init();

    // Null with a log line when the building has no row.
    const BuildingConfig* GetBuildingConfig(parkObjIdEnum buildingId) const;
    const std::vector<BuildingConfig>& GetBuildingConfigs() const { return _buildingConfigs; }
    // Null with an error log when the property has no row of that level.
    const BuildingUpgradeConfig* GetBuildingUpgradeConfig(PropertyIdEnum propertyId, int level) const;
    // The number of levels of the property (0 for an unknown one).
    int GetPropertyMaxLevel(PropertyIdEnum propertyId) const;
    const BuildingUpgradeDescConfig* GetBuildingUpgradeDescConfig(PropertyIdEnum propertyId) const;
    // A phase without a row gives the building's last row, after an error log; a building without any phase row
    // gives null.
    const BuildingPhaseConfig* GetBuildingPhaseConfig(parkObjIdEnum buildingId, int phase) const;

private:
    std::vector<BuildingUpgradeConfig> _upgradeConfigs;
    std::vector<BuildingConfig> _buildingConfigs;
    std::vector<BuildingUpgradeDescConfig> _buildingUpgradeDescConfigs;
    std::vector<BuildingPhaseConfig> _buildingPhaseConfigs;
    // Property id to its upgrade rows in table order.
    std::map<PropertyIdEnum, std::vector<const BuildingUpgradeConfig*>> _buildingUpgradeConfigDict;
};

}  // namespace game
