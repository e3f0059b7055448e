/*
 * Entering hands the move to the shared GuestMoveCtrl with a completion tied to the guest's
 * present life, and leaving stops it.
 */
#include "game/guests/states/GuestStateWalk.h"

#include "game/guests/Guest.h"
#include "game/guests/entity/GuestMoveCtrl.h"
#include "game/guests/states/GuestMoveData.h"

namespace game {

GuestStateWalk::GuestStateWalk(Guest* guest, std::shared_ptr<GuestMoveCtrl> moveCtrl, bool onSnow)
    : GuestStateMachineBase(guest), _guestMoveCtrl(std::move(moveCtrl)), _onSnow(onSnow) {}

void GuestStateWalk::EnterState(const void* obj) {
    const auto& data = *static_cast<const GuestMoveData*>(obj);
    Guest* guest = _guest;
    const int life = guest->life();
    auto done = [guest, life, complete = std::move(data.complete)] {
        if (guest->life() != life) return;
        // Idle comes first because the completion may switch the guest to its next state, which a
        // later switch to Idle would undo.
        guest->SwitchState(GuestStateEnum::Idle);
        if (complete) complete();
    };
    const PathData none;
    // A position takes precedence over a path; a null path is passed on as an empty one, and on
    // snow no step callback is given.
    if (data.isMovePos)
        _guestMoveCtrl->Move(data.pos, std::move(done));
    else
        _guestMoveCtrl->Move(data.path ? *data.path : none, std::move(done),
                             _onSnow ? nullptr : std::move(data.stepComplete));
}

void GuestStateWalk::ExitState() { _guestMoveCtrl->Stop(); }

}  // namespace game
