/*
 * Loads the two device tables and indexes the device rows by device and level. Init has to run
 * before the lookups, which find nothing until then. The index holds pointers into _configs, so
 * that vector must not change without the map being rebuilt. Calling Init again replaces the rows
 * and invalidates row pointers handed out earlier.
 */
#include "game/core/config/DeviceConfigMgr.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"
#include "game/core/util/LogUtil.h"

namespace game {

DeviceConfigMgr& DeviceConfigMgr::Instance() { return eng::SingletonInstance<DeviceConfigMgr>(); }

void DeviceConfigMgr::Init() {
    ConfigTable::Load(AssetNameEnum::cfgDevice, _configs);
    ConfigTable::Load(AssetNameEnum::cfgDeviceUpgradeDesc, _deviceUpgradeDescConfigs);
    // The old groups point at rows that have just been replaced, so they must go before the new
    // ones are filled in.
    mapAfterHandle.clear();
    for (const auto& config : _configs) mapAfterHandle[config.deviceId].push_back(&config);
    // Stable, so rows of equal level keep their table order.
    for (auto& [deviceId, group] : mapAfterHandle)
        std::stable_sort(group.begin(), group.end(), [](auto a, auto b) { return a->level < b->level; });
}

// A group that is found has at least one row, because Init creates it by pushing one; the callers'
// front() and size() - 1 rely on this.
const std::vector<const DeviceConfig*>* DeviceConfigMgr::FindGroup(parkObjIdEnum deviceId) const {
    auto it = mapAfterHandle.find(deviceId);
    return it == mapAfterHandle.end() ? nullptr : &it->second;
}

const DeviceConfig* DeviceConfigMgr::GetConfigByDeviceIdAndLevel(parkObjIdEnum deviceId, int level) const {
    const auto* group = FindGroup(deviceId);
    if (level < 1 || !group) return nullptr;
    // The position in the sorted group stands for the level: with 5 rows, level 7 reads index
    // min(7, 5) - 1 = 4. Levels below 1 are turned away first, as 0 would give an index below the
    // start.
    return (*group)[std::min<size_t>(static_cast<size_t>(level), group->size()) - 1];
}

const std::vector<const DeviceConfig*>* DeviceConfigMgr::GetDeviceGroupByDeviceId(parkObjIdEnum deviceId) const {
    const auto* group = FindGroup(deviceId);
    if (!group) LogUtil::LogErr("GetDeviceGroupByDeviceId error, deviceId" + std::to_string(static_cast<int>(deviceId)));
    return group;
}

const DeviceConfig* DeviceConfigMgr::GetFirstLevelConfigById(parkObjIdEnum deviceId) const {
    const auto* group = GetDeviceGroupByDeviceId(deviceId);
    return group ? group->front() : nullptr;
}

int DeviceConfigMgr::GetDeviceMaxLevel(parkObjIdEnum deviceId) const {
    const auto* group = FindGroup(deviceId);
    if (!group) {
        LogUtil::LogWarn("device id not exist, deviceId: " + std::to_string(static_cast<int>(deviceId)));
        return 0;
    }
    // This is the number of rows; it equals the highest level when the levels run from 1 without
    // gaps or repeats.
    return static_cast<int>(group->size());
}

const DeviceConfig* DeviceConfigMgr::GetConfigByDeviceUniqueId(int id) const {
    return ConfigTable::FindFirst(_configs, [&](const auto& c) { return c.id == id; });
}

const DeviceUpgradeDescConfig* DeviceConfigMgr::GetDescUpgradeDescConfigById(int id) const {
    return ConfigTable::FindFirst(_deviceUpgradeDescConfigs, [&](const auto& c) { return c.id == id; });
}

}  // namespace game
