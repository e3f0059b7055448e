/*
 * Fills a building view from its config row and forwards live questions to BuildingDataHandler, so
 * unlock state, phase and stars are looked up on each call and not kept in the view.
 */
#include "game/state/records/BuildingDTO.h"

#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/BuildingDataHandler.h"

namespace game {

BuildingDTO::BuildingDTO(parkObjIdEnum id_, std::shared_ptr<std::vector<PairIdLevel>> propertiesLevel_)
    : id(id_), propertiesLevel(std::move(propertiesLevel_)) {
    buildingConfig = BuildingConfigMgr::Instance().GetBuildingConfig(id);
    // Without a row the property list stays unset, which callers can tell apart from an empty
    // list.
    if (!buildingConfig) {
        LogUtil::LogErr("BuildingDTO error!!! config == null");
        return;
    }
    propertyIdList = buildingConfig->canUpgradeProperty;
}

bool BuildingDTO::IsUnlock() const {
    return BuildingDataHandler::Instance().IsBuildingUnlock(id);
}

int BuildingDTO::GetPhase(parkObjIdEnum buildingId) const {
    return BuildingDataHandler::Instance().GetBuildPhase(buildingId);
}

int BuildingDTO::GetStarNum(parkObjIdEnum buildingId) const {
    return BuildingDataHandler::Instance().GetBuildingStarNum(buildingId);
}

// A null level list is read as an empty one, so the lookup ends as it does for an unknown
// property.
int BuildingDTO::GetLevelById(int propertyId) const {
    return BuildingDataHandler::GetLevelById(propertiesLevel ? *propertiesLevel : std::vector<PairIdLevel>{},
                                             propertyId);
}

}  // namespace game
