/*
 * Checks a guest's wish against the live park: whether it has been met, whether the player can pay
 * for it, and which words the guest says about it. The kind of object is worked out from its id,
 * and each kind then asks its own handler and config table.
 */
#include "game/state/records/GameGuestGiveTipsUnlockData.h"

#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/GuestConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"

namespace game {

namespace {

// Stands for a missing row or word id, so no real word id may have this value.
constexpr int NO_ROW = -1;

}  // namespace

// Building properties and unlocked devices must rise above the recorded level: a wish made at
// level 3 is still open at 3 and met at 4.
bool GameGuestGiveTipsUnlockData::HasUnlockedOrUpgraded() const {
    const int id = static_cast<int>(tipsParkObjId);
    if (CommonClassExtension::IsBuilding(id))
        return BuildingDataHandler::Instance().GetBuildingPropertyLevel(id, static_cast<int>(buildingPropertyId)) >
               curLevel;
    if (CommonClassExtension::IsDevice(id)) {
        auto& devices = DeviceDataHandler::Instance();
        if (!devices.IsDeviceUnlock(tipsParkObjId)) return curLevel < 0;
        return devices.GetDeviceLevel(tipsParkObjId) > curLevel;
    }
    // For a zone only the unlock counts, so curLevel plays no part.
    if (CommonClassExtension::IsZoneId(id)) return ZoneDataHandler::Instance().IsZoneUnlock(tipsParkObjId);
    return false;
}

bool GameGuestGiveTipsUnlockData::ShouldShowTips() const {
    return ItemDataHandler::Instance().CheckIsItemEnough(BigNumItemData::GetCoin(price));
}

// The check comes first because the upgrade rules are asked about buildings only.
PropertyIdEnum GameGuestGiveTipsUnlockData::GetFirstPropertyIdIfIsBuildingProperty() const {
    if (CommonClassExtension::IsBuilding(static_cast<int>(tipsParkObjId)))
        return BuildingUpgradeRules::GetBuildingFirstUpgradeProperty(tipsParkObjId);
    LogUtil::LogErr("GetPropertyIdIfIsBuildingProperty error, id is not building");
    return PropertyIdEnum::None;
}

int GameGuestGiveTipsUnlockData::TipsGuestWordConfigId() const {
    const int id = static_cast<int>(tipsParkObjId);
    if (CommonClassExtension::IsDevice(id)) {
        int level = DeviceDataHandler::Instance().GetDeviceLevel(tipsParkObjId);
        // A level of -1 has no row to look up, so the search ends before the table is asked.
        if (level == -1) return NO_ROW;
        const DeviceConfig* row = DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(tipsParkObjId, level);
        return row ? row->tipsGuestWordConfigId : NO_ROW;
    }
    if (CommonClassExtension::IsBuilding(id)) {
        // The words follow the first upgradable property, whatever buildingPropertyId holds.
        PropertyIdEnum property = GetFirstPropertyIdIfIsBuildingProperty();
        if (property == PropertyIdEnum::None) return NO_ROW;
        int level = BuildingDataHandler::Instance().GetBuildingPropertyLevel(id, static_cast<int>(property));
        const BuildingUpgradeConfig* row = BuildingConfigMgr::Instance().GetBuildingUpgradeConfig(property, level);
        return row ? row->tipsGuestWordConfigId : NO_ROW;
    }
    if (CommonClassExtension::IsZoneId(id)) {
        const ZoneConfig* row = ZoneConfigMgr::Instance().GetZoneConfigById(tipsParkObjId);
        return row ? row->tipsGuestWordConfigId : NO_ROW;
    }
    return NO_ROW;
}

// The marker is filtered out here, so the guest table is never searched for it.
const GuestTipsConfig* GameGuestGiveTipsUnlockData::GetGuestTipConfig() const {
    int wordId = TipsGuestWordConfigId();
    return wordId == NO_ROW ? nullptr : GuestConfigMgr::Instance().GetGuestTipsConfigById(wordId);
}

}  // namespace game
