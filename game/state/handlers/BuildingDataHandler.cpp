/*
 * Finds and changes building entries inside the park record held by _storage, so an edit through a
 * returned pointer changes the saved data itself. Init must run first; until then lookups find
 * nothing, and the flag and number getters answer with defaults (locked, 0 stars, phase 0, level
 * 1). TryUnlockBuilding joins the config tables to the entry: it checks the conditions, sets the
 * flag, grants experience and then raises the event. The report methods walk the same list in
 * stored order and append to a string the caller owns.
 */
#include "game/state/handlers/BuildingDataHandler.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/UnlockConditionHelper.h"

namespace game {

BuildingDataHandler& BuildingDataHandler::Instance() {
    return eng::SingletonInstance<BuildingDataHandler>();
}

void BuildingDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    _storage = std::move(storage);
    for (const auto& row : BuildingConfigMgr::Instance().GetBuildingConfigs()) {
        // An existing entry is left untouched, so saved levels and the saved unlock flag survive a
        // reload. It also makes a second Init on the same record harmless to the list: no
        // duplicates are appended.
        if (GetBuildingStorage(row.buildingId)) continue;
        std::vector<PairIdLevel> levels;
        for (PropertyIdEnum property : row.canUpgradeProperty) levels.emplace_back(static_cast<int>(property), 1);
        auto& entry = _storage->buildings.emplace_back(row.buildingId, std::move(levels));
        entry.isUnlocked = row.IsDefaultUnlock() || GameConfig::IsDev();
    }
}

// Linear scan that returns the address of the stored element; the first entry with the id wins.
// The pointer is borrowed from _storage and is only good while that entry stays in place in the
// list.
BuildingStorageModel* BuildingDataHandler::GetBuildingStorage(parkObjIdEnum buildingId) {
    if (!_storage) return nullptr;
    for (auto& building : _storage->buildings)
        if (building.id == buildingId) return &building;
    return nullptr;
}

std::shared_ptr<BuildingDTO> BuildingDataHandler::GetBuildingData(parkObjIdEnum buildingId) {
    // A missing park record is logged as an error, while a building without an entry gives a quiet
    // null below.
    if (!_storage) {
        LogUtil::LogErr("Get building data error");
        return nullptr;
    }
    auto* entry = GetBuildingStorage(buildingId);
    if (!entry) return nullptr;
    // Shares the park record, so the view keeps it alive and reads the live levels.
    return std::make_shared<BuildingDTO>(
        buildingId, std::shared_ptr<std::vector<PairIdLevel>>(_storage, &entry->propertyLevelList));
}

bool BuildingDataHandler::IsBuildingUnlock(parkObjIdEnum buildingId) {
    auto* entry = GetBuildingStorage(buildingId);
    return entry && entry->isUnlocked;
}

int BuildingDataHandler::GetBuildingStarNum(parkObjIdEnum buildingId) {
    auto* entry = GetBuildingStorage(buildingId);
    return entry ? entry->starNum : 0;
}

int BuildingDataHandler::GetBuildPhase(parkObjIdEnum buildingId) {
    auto* entry = GetBuildingStorage(buildingId);
    return entry ? entry->phase : 0;
}

// Takes plain integers, so the id is checked before it is cast to the enum. Level 1 is the answer
// for a foreign id, a building without an entry and a property not in its list; it equals the
// level Init writes, so callers can't tell the default from a fresh property.
int BuildingDataHandler::GetBuildingPropertyLevel(int buildingId, int propertyId) {
    if (!CommonClassExtension::IsBuilding(buildingId)) {
        LogUtil::Log("id is not buildingId: " + std::to_string(buildingId));
        return 1;
    }
    auto* entry = GetBuildingStorage(static_cast<parkObjIdEnum>(buildingId));
    if (!entry) return 1;
    const auto* pair = CommonClassExtension::FindByPropertyId(entry->propertyLevelList, propertyId);
    return pair ? pair->level : 1;
}

// Works on a list the caller supplies and needs no park record. A missing property gives -1 and an
// error log, unlike GetBuildingPropertyLevel, which falls back to 1.
int BuildingDataHandler::GetLevelById(const std::vector<PairIdLevel>& propertiesLevel, int propertyId) {
    const auto* pair = CommonClassExtension::FindByPropertyId(propertiesLevel, propertyId);
    if (pair) return pair->level;
    LogUtil::LogErr("BuildingDTO GetLevelById error -> " + std::to_string(propertyId));
    return -1;
}

DataHandlerCallResult BuildingDataHandler::TryUnlockBuilding(parkObjIdEnum buildingId) {
    const auto& tables = BuildingConfigMgr::Instance();
    const auto* row = tables.GetBuildingConfig(buildingId);
    if (!row) return DataHandlerCallResult::FailWithKey("showToast_Error");
    // One passing condition is enough, and the check stops there. An empty condition list yields
    // false, so a building without conditions isn't unlocked by this route.
    bool anyMet = std::any_of(row->unlockCondition.begin(), row->unlockCondition.end(), [](const std::string& c) {
        return UnlockConditionHelper::CheckIfConditionMeet(c).result;
    });
    auto* entry = GetBuildingStorage(buildingId);
    if (anyMet && entry) {
        entry->isUnlocked = true;
        LogUtil::Log(StrUtil::ReplacePlaceHolder("解锁建筑{0}成功", std::to_string(static_cast<int>(buildingId))));
        // Iterates over a copy, so the loop stays valid even if granting items leads to a change
        // in the saved level list.
        auto levels = entry->propertyLevelList;
        for (const auto& pair : levels) {
            // Each property pays out separately from its own level-1 row: two properties worth 10
            // and 5 experience make two gains, 15 in total. A missing row is logged and the
            // remaining properties still pay.
            const auto* upgrade = tables.GetBuildingUpgradeConfig(static_cast<PropertyIdEnum>(pair.id), 1);
            if (upgrade)
                ItemDataHandler::Instance().GainItem(BigNumItemData::EXP, BigNumber(upgrade->getExp));
            else
                LogUtil::LogErr("unlock building error upgrade config  == null");
        }
        // Raised last, so listeners find the flag set and the experience already granted.
        EventMgr::Instance().buildingUnlock.Invoke(buildingId);
    }
    return DataHandlerCallResult::GetSucc();
}

// The fixed names are part of the report text, so changing one changes what is reported. Ids
// outside the list are written as decimal numbers.
void BuildingDataHandler::AppendBuildingName(std::string& out, parkObjIdEnum id) {
    switch (id) {
        case parkObjIdEnum::BuildingTicket:
            out += "BuildingTicket";
            return;
        case parkObjIdEnum::BuildingLease:
            out += "BuildingLease";
            return;
        case parkObjIdEnum::BuildingDressing:
            out += "BuildingDressing";
            return;
        case parkObjIdEnum::BuildingSkiLowBelt:
            out += "BuildingSkiLowBelt";
            return;
        case parkObjIdEnum::BuildingSkiHigh:
            out += "BuildingSkiHigh";
            return;
        case parkObjIdEnum::BuildingOrder:
            out += "BuildingOrder";
            return;
        case parkObjIdEnum::BuildingSnowSculpture:
            out += "BuildingSnowSculpture";
            return;
        case parkObjIdEnum::BuildingWaiterRestRoom:
            out += "BuildingWaiterRestRoom";
            return;
        default:
            StrUtil::AppendInt(out, static_cast<int>(id));
            return;
    }
}

std::string BuildingDataHandler::GetBuildingLevelForReport() const {
    std::string text;
    AppendBuildingLevelForReport(text);
    return text;
}

// Each entry ends with '|', the last one included: phase 2 with 3 stars gives
// "BuildingOrder,2,3|". Without a park record the string is left as it was.
void BuildingDataHandler::AppendBuildingLevelForReport(std::string& out) const {
    if (!_storage) return;
    for (const auto& building : _storage->buildings) {
        AppendBuildingName(out, building.id);
        out += ',';
        StrUtil::AppendInt(out, building.phase);
        out += ',';
        StrUtil::AppendInt(out, building.starNum);
        out += '|';
    }
}

std::string BuildingDataHandler::GetBuildingPropertyForReport() const {
    std::string text;
    AppendBuildingPropertyForReport(text);
    return text;
}

// Building ids are not written, so the pairs of consecutive buildings run on in one flat list:
// levels 4 and 1 for properties 1 and 2 give "1,4|2,1|".
void BuildingDataHandler::AppendBuildingPropertyForReport(std::string& out) const {
    if (!_storage) return;
    for (const auto& building : _storage->buildings)
        for (const auto& pair : building.propertyLevelList) {
            StrUtil::AppendInt(out, pair.id);
            out += ',';
            StrUtil::AppendInt(out, pair.level);
            out += '|';
        }
}

}  // namespace game
