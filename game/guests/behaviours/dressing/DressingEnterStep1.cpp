/*
 * Hands step 1 to the controller, whose WalkInFrontOfDoor chooses the path and the callbacks.
 */
#include "game/guests/behaviours/dressing/DressingEnterStep1.h"

#include "game/guests/behaviours/dressing/GuestDressingEnterBehaviourCtrl.h"

namespace game {

void DressingEnterStep1::Enter() { _behaviourCtrl->WalkInFrontOfDoor(); }

}  // namespace game
