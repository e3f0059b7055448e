/*
 * Shows the waiter according to the building's unlock state and refreshes the house on start and
 * upgrade, with the flag telling ShowHouse which of the two it is.
 */
#include "game/park/zones/playsnow/WaiterRestRoom.h"

#include "game/state/handlers/BuildingDataHandler.h"

namespace game {

void WaiterRestRoom::Init() {
    BuildingBase::Init();
    InitAppearance(false);
}

void WaiterRestRoom::InitAppearance(bool isUpgrade) {
    if (auto* waiter = waiterBoy.Get()) waiter->SetActive(BuildingDataHandler::Instance().IsBuildingUnlock(buildingId()));
    ShowHouse(isUpgrade);
}

void WaiterRestRoom::OnUpgrade() {
    BuildingBase::OnUpgrade();
    InitAppearance(true);
}

// Shows the waiter directly, without asking the data handler or redrawing the house.
void WaiterRestRoom::OnUnlock() {
    if (auto* waiter = waiterBoy.Get()) waiter->SetActive(true);
}

}  // namespace game
