/*
 * Only switches the guest's state; the controller's ArriveSkiHighZone ends the step.
 */
#include "game/guests/ski/GuestSkiHighStep2.h"

#include "game/guests/Guest.h"

namespace game {

void GuestSkiHighStep2::Enter() {
    GetGuest()->SwitchState(GuestStateEnum::CableCarSit);
}

}  // namespace game
