/*
 * Raises the line-end emoji moment, then completes the belt behaviour.
 */
#include "game/guests/ski/SkiLowStep2.h"

#include "game/guests/ski/GuestSkiLowBehaviourCtrl.h"

namespace game {

void SkiLowStep2::OnArrayTheTopOfConveyor() {
    _behaviourCtrl->RaiseMoment(GuestEmojiMoment::SkiLowLineEnd);
    _behaviourCtrl->SkiLowZoneBehaviourComplete();
}

}  // namespace game
