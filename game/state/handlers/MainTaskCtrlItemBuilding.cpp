/*
 * Measures the task by the level one building property has now. The config row names the building,
 * the property and the level to reach, and a matching upgrade event makes the tracker read the
 * level again rather than add one.
 */
#include "game/state/handlers/MainTaskCtrlItemBuilding.h"

#include "game/state/handlers/BuildingDataHandler.h"

namespace game {

void MainTaskCtrlItemBuilding::CommonInit() {
    MainTaskCtrlItemBase::CommonInit();
    // Without a config row the ids stay None and the target stays 0.
    if (!mainTaskConfig) return;
    buildingId = static_cast<parkObjIdEnum>(Truncated(mainTaskConfig->value1));
    propertyId = static_cast<PropertyIdEnum>(Truncated(mainTaskConfig->value2));
    targetLevel = Truncated(mainTaskConfig->value3);
}

float MainTaskCtrlItemBuilding::GetCurProgressWhenInit() {
    return static_cast<float>(BuildingDataHandler::Instance().GetBuildingPropertyLevel(static_cast<int>(buildingId),
                                                                                       static_cast<int>(propertyId)));
}

void MainTaskCtrlItemBuilding::UpdateProgressAndCheckIsComplete() {
    if (storage->progress < storage->totalProgress) return;
    storage->progress = storage->totalProgress;
    Complete();
}

void MainTaskCtrlItemBuilding::OnUpgrade(parkObjIdEnum building, PropertyIdEnum property) {
    if (building != buildingId || property != propertyId) return;
    SetProgress(GetCurProgressWhenInit());
}

}  // namespace game
