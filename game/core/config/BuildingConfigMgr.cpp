/*
 * Loads the four building tables and finds rows in them for buildings, property upgrades and
 * phases. Upgrade rows are also grouped by property in a dictionary of pointers into
 * _upgradeConfigs, so that vector must not change without the dictionary being rebuilt. The
 * lookups return pointers to rows owned here, and null or a fallback when nothing fits.
 */
#include "game/core/config/BuildingConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"
#include "game/core/util/LogUtil.h"

namespace game {

BuildingConfigMgr& BuildingConfigMgr::Instance() { return eng::SingletonInstance<BuildingConfigMgr>(); }

void BuildingConfigMgr::Init() {
    ConfigTable::Load(AssetNameEnum::cfgBuildingUpgrade, _upgradeConfigs);
    ConfigTable::Load(AssetNameEnum::cfgBuilding, _buildingConfigs);
    ConfigTable::Load(AssetNameEnum::cfgBuildingUpgradeDesc, _buildingUpgradeDescConfigs);
    ConfigTable::Load(AssetNameEnum::cfgBuildingPhase, _buildingPhaseConfigs);
    // Cleared because the load above replaces the rows that the old pointers referred to; without
    // it a second Init would also double the groups and with them the maximum levels.
    _buildingUpgradeConfigDict.clear();
    for (const auto& upgrade : _upgradeConfigs) _buildingUpgradeConfigDict[upgrade.type].push_back(&upgrade);
}

const BuildingConfig* BuildingConfigMgr::GetBuildingConfig(parkObjIdEnum buildingId) const {
    auto config = ConfigTable::FindFirst(_buildingConfigs, [&](const auto& c) { return c.buildingId == buildingId; });
    if (!config) LogUtil::Log("获取建筑配置失败, id: " + std::to_string(static_cast<int>(buildingId)));
    return config;
}

const BuildingUpgradeConfig* BuildingConfigMgr::GetBuildingUpgradeConfig(PropertyIdEnum propertyId, int level) const {
    auto it = _buildingUpgradeConfigDict.find(propertyId);
    if (it != _buildingUpgradeConfigDict.end())
        for (const BuildingUpgradeConfig* upgrade : it->second)
            if (upgrade->level == level) return upgrade;
    LogUtil::LogErr("GetBuildingUpgradeConfig error, id: " + std::to_string(static_cast<int>(propertyId)) +
                    ", level: " + std::to_string(level));
    return nullptr;
}

int BuildingConfigMgr::GetPropertyMaxLevel(PropertyIdEnum propertyId) const {
    auto it = _buildingUpgradeConfigDict.find(propertyId);
    // The maximum is the number of rows, which equals the highest level when levels run from 1
    // without gaps or repeats: rows 1, 2 and 3 give 3. An unknown property gives 0.
    return it == _buildingUpgradeConfigDict.end() ? 0 : static_cast<int>(it->second.size());
}

const BuildingUpgradeDescConfig* BuildingConfigMgr::GetBuildingUpgradeDescConfig(PropertyIdEnum propertyId) const {
    // Unlike the other lookups this one logs nothing of its own for a missing row.
    return ConfigTable::FindFirst(_buildingUpgradeDescConfigs, [&](const auto& c) { return c.id == propertyId; });
}

const BuildingPhaseConfig* BuildingConfigMgr::GetBuildingPhaseConfig(parkObjIdEnum buildingId, int phase) const {
    const BuildingPhaseConfig* last = nullptr;
    for (const auto& config : _buildingPhaseConfigs) {
        if (config.buildingId != buildingId) continue;
        if (config.phase == phase) return &config;
        // Remembers the building's latest row in table order as the fallback. With phases 1, 2, 3
        // in that order, asking for 5 logs an error and returns phase 3; a building without rows
        // gives null.
        last = &config;
    }
    LogUtil::LogErr("GetBuildingPhaseConfig error, deviceId: " + std::to_string(static_cast<int>(buildingId)) +
                    ", phase: " + std::to_string(phase));
    return last;
}

}  // namespace game
