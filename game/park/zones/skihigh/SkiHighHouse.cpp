/*
 * Draws the house on Init and again on each upgrade, while the waiters follow the saved unlock
 * state, read afresh on Init and on unlock.
 */
#include "game/park/zones/skihigh/SkiHighHouse.h"

#include "game/state/handlers/BuildingDataHandler.h"

namespace game {

void SkiHighHouse::Init() {
    BuildingBase::Init();
    ShowHouse(false);
    ShowWaiters();
}

void SkiHighHouse::OnUpgrade() {
    BuildingBase::OnUpgrade();
    ShowHouse(true);
}

void SkiHighHouse::ShowWaiters() {
    const bool shown = BuildingDataHandler::Instance().IsBuildingUnlock(buildingId());
    for (const auto& waiter : {waiterBoy, waiterGirl})
        if (auto* w = waiter.Get()) w->SetActive(shown);
}

}  // namespace game
