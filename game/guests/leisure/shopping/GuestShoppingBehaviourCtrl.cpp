/*
 * Runs a shopping visit as a single step, added in the constructor and started as number 1 on
 * entering; a reset is passed on to the step manager too.
 */
#include "game/guests/leisure/shopping/GuestShoppingBehaviourCtrl.h"

#include "game/guests/leisure/shopping/ShoppingStep1.h"

namespace game {

GuestShoppingBehaviourCtrl::GuestShoppingBehaviourCtrl(Guest* guest) : GuestLeisureCtrlBase(guest) {
    stepMgr.AddStep(std::make_unique<ShoppingStep1>(this));
}

void GuestShoppingBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    stepMgr.SwitchStep(1);
}

void GuestShoppingBehaviourCtrl::ResetForLife() {
    GuestLeisureCtrlBase::ResetForLife();
    stepMgr.ResetForLife();
}

}  // namespace game
