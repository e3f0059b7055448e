/*
 * Takes the guest to an interaction point of the bar table, tries to seat it there, and goes on to
 * step 3 when the use ends. Without a zone, a free point or a table, it goes to step 3 directly.
 */
#include "game/guests/leisure/food/FoodZoneStep2.h"

#include "game/guests/Guest.h"
#include "game/guests/leisure/food/GuestFoodZoneBehaviourCtrl.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/zones/food/FoodZoneBarTable.h"
#include "game/park/zones/food/FoodZoneMgr.h"
#include "game/state/records/GuestHandleWithPosResult.h"

namespace game {

void FoodZoneStep2::Enter() { MoveToBarTable(); }

void FoodZoneStep2::MoveToBarTable() {
    FoodZoneMgr* zone = FoodZoneMgr::instance;
    barTablePoint = zone ? zone->GetBarTableInteractPoint() : nullptr;
    // A non-null point implies a non-null zone, so the second test can use zone.
    if (!barTablePoint || !zone->barTable) {
        _behaviourCtrl->SwitchStep(3);
        return;
    }
    _behaviourCtrl->WalkToPos(zone, barTablePoint->transform().position(), [this] { StartSit(); });
}

void FoodZoneStep2::StartSit() {
    FoodZoneMgr* zone = FoodZoneMgr::instance;
    Guest* guest = _behaviourCtrl->guest();
    // Zone and table are looked up again because time has passed during the walk.
    std::shared_ptr<GuestHandleWithPosResult> seat =
        zone && zone->barTable ? zone->barTable->TrySit(guest, *barTablePoint) : nullptr;
    // Without a seat the guest stays where its walk ended, and the null result still goes to
    // UseFacility.
    if (seat) guest->transform().SetPosition(seat->sitPos);
    guest->FaceByDirection(Direction::Up);
    guest->UpdateSortingOrder();
    _behaviourCtrl->UseFacility(seat, "put1", [this] { _behaviourCtrl->SwitchStep(3); });
}

void FoodZoneStep2::ResetForLife() {
    barTablePoint = nullptr;
}

}  // namespace game
