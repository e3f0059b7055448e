/*
 * Turns the guest up, moves it a tiny step and starts its standing pose on arrival. From (2, 3, 0)
 * the step leads to (2.1, 3.1, 0).
 */
#include "game/startup/tutorialguests/GuestTutorialQuickUpdateBehaviourCtrl.h"

#include "game/guests/Guest.h"

namespace game {

void GuestTutorialQuickUpdateBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    _guest->FaceByDirection(Direction::Up);
    _guest->Move(_guest->GetPosition() + eng::Vector3{0.1f, 0.1f, 0}, Later(&GuestTutorialQuickUpdateBehaviourCtrl::OnArrive));
}

// The pose waits for the arrival callback, so it is not requested while the step is still under
// way.
void GuestTutorialQuickUpdateBehaviourCtrl::OnArrive() { _guest->PlayAnim(kStandAnim, true); }

}  // namespace game
