/*
 * Completes the whole behaviour as soon as the step is entered.
 */
#include "game/guests/ski/GuestSkiRingStep3.h"

#include "game/guests/ski/GuestSkiRingBehaviourCtrl.h"

namespace game {

void GuestSkiRingStep3::Enter() {
    _behaviourCtrl->Complete();
}

}  // namespace game
