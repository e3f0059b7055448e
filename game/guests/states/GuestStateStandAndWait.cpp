/*
 * Entering starts an animation and the guest's progress bar; the bar's end makes the guest idle
 * and runs the caller's completion, and leaving stops the bar.
 */
#include "game/guests/states/GuestStateStandAndWait.h"

#include "game/guests/Guest.h"
#include "game/guests/states/GuestStandAndWaitData.h"

namespace game {

void GuestStateStandAndWait::EnterState(const void* obj) {
    const auto& data = *static_cast<const GuestStandAndWaitData*>(obj);
    _guest->PlayAnim(data.animName, true);
    Guest* guest = _guest;
    const int life = guest->life();
    _guest->ShowProgressBar(data.duration, [guest, life, complete = std::move(data.complete)] {
        // A guest that has begun another life is left alone, completion included.
        if (guest->life() != life) return;
        guest->SwitchState(GuestStateEnum::Idle);
        if (complete) complete();
    });
}

void GuestStateStandAndWait::ExitState() { _guest->StopProgressBar(); }

}  // namespace game
