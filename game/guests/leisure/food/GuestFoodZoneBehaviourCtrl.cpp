/*
 * Runs the food court visit as three steps: shops, bar table, dining table. Each step switches to
 * the next itself, and the last one completes the visit.
 */
#include "game/guests/leisure/food/GuestFoodZoneBehaviourCtrl.h"

#include "game/guests/leisure/food/FoodZoneStep1.h"
#include "game/guests/leisure/food/FoodZoneStep2.h"
#include "game/guests/leisure/food/FoodZoneStep3.h"

namespace game {

GuestFoodZoneBehaviourCtrl::GuestFoodZoneBehaviourCtrl(Guest* guest) : GuestLeisureCtrlBase(guest) {
    // Added in the order of the numbers the steps pass to SwitchStep.
    stepMgr.AddStep(std::make_unique<FoodZoneStep1>(this));
    stepMgr.AddStep(std::make_unique<FoodZoneStep2>(this));
    stepMgr.AddStep(std::make_unique<FoodZoneStep3>(this));
}

void GuestFoodZoneBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    SwitchStep(1);
}

void GuestFoodZoneBehaviourCtrl::ResetForLife() {
    GuestLeisureCtrlBase::ResetForLife();
    stepMgr.ResetForLife();
}

}  // namespace game
