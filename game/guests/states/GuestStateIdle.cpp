/*
 * Picks the stand animation from the guest's walk mode on entry. A later change of mode does not
 * alter it by itself, because this state leaves KeepState empty.
 */
#include "game/guests/states/GuestStateIdle.h"

#include "game/guests/Guest.h"

namespace game {

const char* GuestStateIdle::StandAnimOf(Guest& guest) {
    switch (guest.GetWalkAnimState()) {
        case WalkAnimState::WalkOutsideUseFoot: return "stand_board1";
        case WalkAnimState::SkiForWalking: return "stand1";
        case WalkAnimState::WalkInDoorAndFlag: return "stand2_flag";
        default: return "stand2";
    }
}

void GuestStateIdle::EnterState(const void*) { _guest->PlayAnim(StandAnimOf(*_guest), true); }

}  // namespace game
