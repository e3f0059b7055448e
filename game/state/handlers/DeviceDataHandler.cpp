/*
 * Joins each device's saved level and unlock flag to the config row of that level. Init supplies
 * the park record and fills in missing entries, after which lookups return pointers into that
 * record. TryUpgrade carries both the first unlock and later levels: checks, then payment, then
 * the change, experience, events and a save. The free unlock that comes with a zone checks its own
 * conditions first and then goes through TryUpgrade too.
 */
#include "game/state/handlers/DeviceDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/UnlockConditionHelper.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

DeviceDataHandler& DeviceDataHandler::Instance() {
    return eng::SingletonInstance<DeviceDataHandler>();
}

void DeviceDataHandler::TryBuildAllDeviceStorage() {
    // Table order: a device's first row decides where its entry goes.
    for (const auto& row : DeviceConfigMgr::Instance().GetAllConfigs())
        if (!GetDeviceStorage(row.deviceId)) _storage->devices.emplace_back(row.deviceId, GameConfig::IsDev(), 1);
}

DeviceStorageModel* DeviceDataHandler::GetDeviceStorage(parkObjIdEnum deviceId) {
    if (!_storage) return nullptr;
    for (auto& device : _storage->devices)
        if (device.id == deviceId) return &device;
    return nullptr;
}

std::shared_ptr<DeviceDTO> DeviceDataHandler::GetUsingDeviceData(parkObjIdEnum id) {
    auto* entry = GetDeviceStorage(id);
    // A device without an entry and a saved level without a table row both leave row null, so the
    // one check below covers both.
    const auto* row = entry ? DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(id, entry->level) : nullptr;
    if (!row) {
        LogUtil::LogErr("get device config error, config is null, id:" + std::to_string(static_cast<int>(id)));
        return nullptr;
    }
    return std::make_shared<DeviceDTO>(row->id, entry->isUnlock);
}

bool DeviceDataHandler::IsDeviceUnlock(parkObjIdEnum deviceId) {
    auto* entry = GetDeviceStorage(deviceId);
    return entry && entry->isUnlock;
}

int DeviceDataHandler::GetDeviceLevel(parkObjIdEnum deviceId) {
    auto* entry = GetDeviceStorage(deviceId);
    return entry ? entry->level : 1;
}

// Reads the level-1 row whatever level the device has now.
bool DeviceDataHandler::IsZoneUnlocked(parkObjIdEnum deviceId) {
    const auto* first = DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(deviceId, 1);
    if (!first) return true;
    auto zone =
        UnlockConditionHelper::GetTargetConditionPropertyStr(first->unlockCondition, UnlockConditionHelper::ZoneUnlock);
    if (!zone) return true;
    // Rebuilds a condition holding only the zone part, so other requirements in the row don't
    // affect the answer.
    return UnlockConditionHelper::CheckIfConditionMeet(std::to_string(UnlockConditionHelper::ZoneUnlock) + "," + *zone)
        .result;
}

DataHandlerCallResult DeviceDataHandler::TryUpgrade(parkObjIdEnum id, bool isNoConsume) {
    auto* entry = GetDeviceStorage(id);
    if (!entry) return DataHandlerCallResult::FailWithKey("showToast_Error");
    const auto& tables = DeviceConfigMgr::Instance();
    // A locked device aims at level 1, an unlocked one at the next level. With a maximum of 5,
    // level 4 aims at 5 and may go on, while level 5 aims at 6 and is refused.
    int target = TargetLevel(*entry);
    if (tables.GetDeviceMaxLevel(id) < target)
        return DataHandlerCallResult::FailWithKey("showToast_MaxLevel", CallResultEnum::MaxLevel);
    const auto* row = tables.GetConfigByDeviceIdAndLevel(id, target);
    if (!row) return DataHandlerCallResult::FailWithKey("showToast_Error");
    // Unlock conditions count only for the first unlock; later levels need just a row and the
    // price.
    bool firstUnlock = !entry->isUnlock && entry->level == 1;
    if (firstUnlock && !UnlockConditionHelper::CheckIfConditionMeet(row->unlockCondition))
        return DataHandlerCallResult::FailWithKey("showToast_InsufficientUnlockConditions",
                                                  CallResultEnum::ConditionNotMeet);
    // A free upgrade spends zero coins, so it takes the same path through SpendItem as a paid one.
    auto spend = isNoConsume ? std::vector<BigNumItemData>{BigNumItemData::GetCoin(BigNumber(0))} : row->upgradeSpend;
    DataHandlerCallResult spent = ItemDataHandler::Instance().SpendItem(spend);
    if (spent.result) {
        // Looked up again because spending runs other handlers' code; the earlier pointer needn't
        // outlive that.
        entry = GetDeviceStorage(id);
        // The first unlock leaves the level at 1; only a device already open moves up. An unlock
        // therefore raises both events, deviceUnlock before the experience is granted and
        // deviceUpgradeEvent after it.
        if (entry->isUnlock) {
            ++entry->level;
        } else {
            entry->isUnlock = true;
            EventMgr::Instance().deviceUnlock.Invoke(id);
        }
        ItemDataHandler::Instance().GainItem(BigNumItemData::EXP, BigNumber(row->getExp));
        EventMgr::Instance().deviceUpgradeEvent.Invoke(id);
    }
    // Reached after a refused payment too, but the refusals returned further up skip the save.
    MainDataHandler::SaveLocalData();
    return spent;
}

DataHandlerCallResult DeviceDataHandler::TryDefaultUnlockWhenZoneUnlock(parkObjIdEnum id) {
    auto* entry = GetDeviceStorage(id);
    const auto* row = entry ? DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(id, TargetLevel(*entry)) : nullptr;
    // The null test must come first, since the other two read the row.
    if (!row || !row->IsDefaultUnlock() || !UnlockConditionHelper::CheckIfConditionMeet(row->unlockCondition))
        return DataHandlerCallResult::FailWithKey("showToast_FailToDefaultUnlock");
    DataHandlerCallResult result = TryUpgrade(id, true);
    if (result.result)
        LogUtil::Log(StrUtil::ReplacePlaceHolder("默认解锁设施 {0} 成功", std::to_string(static_cast<int>(id))));
    return result;
}

std::string DeviceDataHandler::GetDeviceLevelDataForReport() const {
    std::string text;
    AppendDeviceLevelDataForReport(text);
    return text;
}

// Locked devices are listed as well, with their saved level: device 12 at level 4 gives "12,4|",
// and a locked one typically shows level 1.
void DeviceDataHandler::AppendDeviceLevelDataForReport(std::string& out) const {
    if (!_storage) return;
    for (const auto& device : _storage->devices) {
        StrUtil::AppendInt(out, static_cast<int>(device.id));
        out += ',';
        StrUtil::AppendInt(out, device.level);
        out += '|';
    }
}

}  // namespace game
