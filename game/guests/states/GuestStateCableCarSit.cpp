/*
 * Faces the guest down and plays the chair animation, ignoring the payload.
 */
#include "game/guests/states/GuestStateCableCarSit.h"

#include "game/guests/Guest.h"

namespace game {

void GuestStateCableCarSit::EnterState(const void*) {
    _guest->FaceByDirection(Direction::Down);
    _guest->PlayAnim("sit_cable1", true);
}

}  // namespace game
