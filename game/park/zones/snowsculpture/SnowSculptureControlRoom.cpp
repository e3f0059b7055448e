/*
 * Sets the control room's look and clears its guest count at start, then refreshes the house after
 * an upgrade.
 */
#include "game/park/zones/snowsculpture/SnowSculptureControlRoom.h"

#include "game/state/handlers/BuildingDataHandler.h"

namespace game {

void SnowSculptureControlRoom::Init() {
    BuildingBase::Init();
    InitAppearance(false);
    _curSnowSculpturePeopleNum = 0;
}

void SnowSculptureControlRoom::OnUnlock() {
    if (auto* waiter = waiterGirl.Get()) waiter->SetActive(true);
}

void SnowSculptureControlRoom::OnUpgrade() {
    BuildingBase::OnUpgrade();
    InitAppearance(true);
}

void SnowSculptureControlRoom::InitAppearance(bool isUpgrade) {
    // The waiter follows the unlock state, so a locked room hides it until OnUnlock.
    if (auto* waiter = waiterGirl.Get()) waiter->SetActive(BuildingDataHandler::Instance().IsBuildingUnlock(buildingId()));
    ShowHouse(isUpgrade);
}

}  // namespace game
