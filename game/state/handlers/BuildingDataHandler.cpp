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
        if (GetBuildingStorage(row.buildingId)) continue;
        std::vector<PairIdLevel> levels;
        for (PropertyIdEnum property : row.canUpgradeProperty) levels.emplace_back(static_cast<int>(property), 1);
        auto& entry = _storage->buildings.emplace_back(row.buildingId, std::move(levels));
        entry.isUnlocked = row.IsDefaultUnlock() || GameConfig::IsDev();
    }
}

BuildingStorageModel* BuildingDataHandler::GetBuildingStorage(parkObjIdEnum buildingId) {
    if (!_storage) return nullptr;
    for (auto& building : _storage->buildings)
        if (building.id == buildingId) return &building;
    return nullptr;
}

std::shared_ptr<BuildingDTO> BuildingDataHandler::GetBuildingData(parkObjIdEnum buildingId) {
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
    bool anyMet = std::any_of(row->unlockCondition.begin(), row->unlockCondition.end(), [](const std::string& c) {
        return UnlockConditionHelper::CheckIfConditionMeet(c).result;
    });
    auto* entry = GetBuildingStorage(buildingId);
    if (anyMet && entry) {
        entry->isUnlocked = true;
        LogUtil::Log(StrUtil::ReplacePlaceHolder("解锁建筑{0}成功", std::to_string(static_cast<int>(buildingId))));
        auto levels = entry->propertyLevelList;
        for (const auto& pair : levels) {
            const auto* upgrade = tables.GetBuildingUpgradeConfig(static_cast<PropertyIdEnum>(pair.id), 1);
            if (upgrade)
                ItemDataHandler::Instance().GainItem(BigNumItemData::EXP, BigNumber(upgrade->getExp));
            else
                LogUtil::LogErr("unlock building error upgrade config  == null");
        }
        EventMgr::Instance().buildingUnlock.Invoke(buildingId);
    }
    return DataHandlerCallResult::GetSucc();
}

std::string BuildingDataHandler::BuildingName(parkObjIdEnum id) {
    switch (id) {
        case parkObjIdEnum::BuildingTicket:
            return "BuildingTicket";
        case parkObjIdEnum::BuildingLease:
            return "BuildingLease";
        case parkObjIdEnum::BuildingDressing:
            return "BuildingDressing";
        case parkObjIdEnum::BuildingSkiLowBelt:
            return "BuildingSkiLowBelt";
        case parkObjIdEnum::BuildingSkiHigh:
            return "BuildingSkiHigh";
        case parkObjIdEnum::BuildingOrder:
            return "BuildingOrder";
        case parkObjIdEnum::BuildingSnowSculpture:
            return "BuildingSnowSculpture";
        case parkObjIdEnum::BuildingWaiterRestRoom:
            return "BuildingWaiterRestRoom";
        default:
            return std::to_string(static_cast<int>(id));
    }
}

std::string BuildingDataHandler::GetBuildingLevelForReport() const {
    std::string text;
    if (!_storage) return text;
    for (const auto& building : _storage->buildings)
        text += StrUtil::ReplacePlaceHolders("{0},{1},{2}|", {BuildingName(building.id), std::to_string(building.phase),
                                                              std::to_string(building.starNum)});
    return text;
}

std::string BuildingDataHandler::GetBuildingPropertyForReport() const {
    std::string text;
    if (!_storage) return text;
    for (const auto& building : _storage->buildings)
        for (const auto& pair : building.propertyLevelList)
            text += std::to_string(pair.id) + "," + std::to_string(pair.level) + "|";
    return text;
}

}  // namespace game
