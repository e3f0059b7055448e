/*
 * Tracks which zones are open and carries out an unlock: check the conditions and price, pay, mark
 * the zone, open its contents, announce and save. Init attaches the shared gameplay storage and
 * adds entries for configured zones; DelayInit then opens the default zones by the same route as a
 * player's unlock. That second step uses the item, building and device handlers, so they have to
 * be ready by then. Lookups go through GetZoneStorage, which yields null before Init.
 */
#include "game/state/handlers/ZoneDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/ZoneConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/UnlockConditionHelper.h"

namespace game {

namespace {

std::string IdText(parkObjIdEnum id) {
    return std::to_string(static_cast<int>(id));
}

}  // namespace

ZoneDataHandler& ZoneDataHandler::Instance() {
    return eng::SingletonInstance<ZoneDataHandler>();
}

void ZoneDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    _storage = std::move(storage);
    // Existing entries keep their state and only missing ones are added, so a zone new to the
    // table also gets an entry in an older save.
    for (const auto& row : ZoneConfigMgr::Instance().GetAllConfigs())
        if (!GetZoneStorage(row.id, false)) _storage->zones.emplace_back(row.id, GameConfig::IsDev());
}

void ZoneDataHandler::DelayInit() {
    for (const auto& row : ZoneConfigMgr::Instance().GetAllConfigs()) {
        if (!row.IsDefaultUnlock()) continue;
        auto* entry = GetZoneStorage(row.id, false);
        // Zones already open are skipped, so later starts do not repeat the unlock. The result is
        // not examined; a zone that was refused stays locked and is tried again on the next
        // DelayInit.
        if (!entry || !entry->isUnlock) TryUnlockZone(row.id);
    }
}

DataHandlerCallResult ZoneDataHandler::TryUnlockZone(parkObjIdEnum zoneId) {
    LogUtil::Log("解锁区域:" + IdText(zoneId));
    auto* entry = GetZoneStorage(zoneId, true);
    // A second unlock would charge the price again and grant the buildings' experience again.
    if (!entry || entry->isUnlock) return DataHandlerCallResult::FailWithKey("showToast_Error");
    const auto* config = ZoneConfigMgr::Instance().GetZoneConfigById(zoneId);
    // A missing configuration fails this check, which is why config can be dereferenced below
    // without a test of its own.
    DataHandlerCallResult check = CheckCanZoneUnlock(config);
    if (!check.result) return check;
    DataHandlerCallResult spent = ItemDataHandler::Instance().SpendItem(config->unlockCost);
    // Returning here leaves the zone locked and its contents untouched, since nothing has been
    // marked yet.
    if (!spent.result) return spent;
    // Marked before the contents are handled, so anything they call that asks about this zone
    // finds it open.
    GetZoneStorage(zoneId, true)->isUnlock = true;
    for (parkObjIdEnum building : config->containBuilding) {
        LogUtil::Log("尝试解锁建筑:" + IdText(building));
        // The result is ignored: a building that cannot be unlocked does not undo the zone or stop
        // the rest of the list.
        BuildingDataHandler::Instance().TryUnlockBuilding(building);
    }
    for (parkObjIdEnum device : config->containDevices) {
        LogUtil::Log("尝试解锁设施:" + IdText(device));
        DeviceDataHandler::Instance().TryDefaultUnlockWhenZoneUnlock(device);
    }
    EventMgr::Instance().designerZoneUnlock.Invoke(zoneId);
    // One save at the end, after the payment, the zone flag and the attempts on its contents.
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc();
}

// Changes nothing, so it can be called just to ask. The order decides which message the player
// sees: with both a condition unmet and too few resources, the condition is reported. It does not
// look at whether the zone is already open; TryUnlockZone tests that itself.
DataHandlerCallResult ZoneDataHandler::CheckCanZoneUnlock(const ZoneConfig* config) {
    if (!config) return DataHandlerCallResult::FailWithKey("ShowToast_ConfigError");
    for (const auto& condition : config->unlockCondition) {
        DataHandlerCallResult met = UnlockConditionHelper::CheckIfConditionMeet(condition);
        if (!met.result) return DataHandlerCallResult::GetFail(met.msg);
    }
    if (!GetZoneStorage(config->id, true)) return DataHandlerCallResult::FailWithKey("showToast_Error");
    for (const auto& cost : config->unlockCost)
        if (!ItemDataHandler::Instance().CheckIsItemEnough(cost))
            return DataHandlerCallResult::FailWithKey("ShowToast_ResourceNotEnough");
    return DataHandlerCallResult::SuccWithKey("ShowToast_CanUnlockZone");
}

DataHandlerCallResult ZoneDataHandler::CheckCanZoneUnlock(parkObjIdEnum zoneId) {
    return CheckCanZoneUnlock(ZoneConfigMgr::Instance().GetZoneConfigById(zoneId));
}

// Callers pass false for logErr where a missing entry is an expected case, as when Init looks for
// zones to add. The pointer refers to the stored entry, so writes through it change the save data.
ZoneStorageModel* ZoneDataHandler::GetZoneStorage(parkObjIdEnum zoneId, bool logErr) {
    if (_storage)
        for (auto& zone : _storage->zones)
            if (zone.zoneId == zoneId) return &zone;
    if (logErr) LogUtil::LogErr("get zone storage error, zoneId: " + IdText(zoneId));
    return nullptr;
}

// An unknown zone logs an error and counts as locked.
bool ZoneDataHandler::IsZoneUnlock(parkObjIdEnum zoneId) {
    auto* zone = GetZoneStorage(zoneId, true);
    return zone && zone->isUnlock;
}

std::string ZoneDataHandler::GetUnlockZoneIdForReport() const {
    std::string text;
    AppendUnlockZoneIdForReport(text);
    return text;
}

// Appends to the text already in out and leaves a bar after each id: open zones 3 and 7 add
// "3|7|". With no open zone or no storage, out is unchanged.
void ZoneDataHandler::AppendUnlockZoneIdForReport(std::string& out) const {
    if (!_storage) return;
    for (const auto& zone : _storage->zones) {
        if (!zone.isUnlock) continue;
        StrUtil::AppendInt(out, static_cast<int>(zone.zoneId));
        out += '|';
    }
}

}  // namespace game
