/*
 * Holds the guest for the changing time, then has the controller's Dressed walk it out.
 */
#include "game/guests/behaviours/dressing/DressingEnterStep2.h"

#include "game/guests/Guest.h"
#include "game/guests/behaviours/dressing/GuestDressingEnterBehaviourCtrl.h"
#include "game/park/zones/dressing/DressingEnterZoneMgr.h"

namespace game {

void DressingEnterStep2::Enter() {
    DressingEnterZoneMgr* room = DressingEnterZoneMgr::instance;
    // EnterDoor also leads here when the room is missing, hence the class's default time.
    const float duration = room ? room->GetDressingDuration() : DressingEnterZoneMgr::kDressingSeconds;
    _behaviourCtrl->guest()->StandWaitAndShowProgressBar(
        duration, _behaviourCtrl->Later(&GuestDressingEnterBehaviourCtrl::Dressed), "dress1");
}

}  // namespace game
