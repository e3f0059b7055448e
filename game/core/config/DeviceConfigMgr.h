#pragma once
#include <unordered_map>
#include <vector>

#include "game/core/config/DeviceConfig.h"
#include "game/core/config/DeviceUpgradeDescConfig.h"

namespace game {

// The device tables: one row per device and level, grouped by device and sorted by level for the hot lookups.
class DeviceConfigMgr {
public:
    static DeviceConfigMgr& Instance();

    void Init();

    // The row at min(level, the device's level count); null below level 1 or for an unknown device.
    const DeviceConfig* GetConfigByDeviceIdAndLevel(parkObjIdEnum deviceId, int level) const;
    // The device's rows sorted by level; null with an error log for an unknown device.
    const std::vector<const DeviceConfig*>* GetDeviceGroupByDeviceId(parkObjIdEnum deviceId) const;
    const DeviceConfig* GetFirstLevelConfigById(parkObjIdEnum deviceId) const;
    // 0 with a warning for an unknown device.
    int GetDeviceMaxLevel(parkObjIdEnum deviceId) const;
    const DeviceConfig* GetConfigByDeviceUniqueId(int id) const;
    const DeviceUpgradeDescConfig* GetDescUpgradeDescConfigById(int id) const;
    // Every row in table order.
    const std::vector<DeviceConfig>& GetAllConfigs() const { return _configs; }

private:
    const std::vector<const DeviceConfig*>* FindGroup(parkObjIdEnum deviceId) const;

    std::vector<DeviceConfig> _configs;
    std::vector<DeviceUpgradeDescConfig> _deviceUpgradeDescConfigs;
    std::unordered_map<parkObjIdEnum, std::vector<const DeviceConfig*>> mapAfterHandle;
};

}  // namespace game
