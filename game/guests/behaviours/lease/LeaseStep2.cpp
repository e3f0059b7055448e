/*
 * Waits out the rental time stored by TryDoLeasing, then reports to LeaseComplete.
 */
#include "game/guests/behaviours/lease/LeaseStep2.h"

#include "game/guests/Guest.h"
#include "game/guests/behaviours/lease/GuestLeaseBehaviourCtrl.h"

namespace game {

void LeaseStep2::Enter() {
    GuestLeaseBehaviourCtrl* ctrl = _behaviourCtrl;
    Guest* guest = ctrl->guest();
    // Captured by value, so a wait ending after the guest began another life does nothing.
    const int life = guest->life();
    guest->StandWaitAndShowProgressBar(ctrl->_leaseDuration, [ctrl, guest, life] {
        if (guest->life() == life) ctrl->LeaseComplete();
    }, "stand2");
}

}  // namespace game
