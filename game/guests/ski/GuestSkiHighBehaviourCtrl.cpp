/*
 * Moves a guest through three steps on calls from outside: entering starts step 1, being seated
 * step 2 and arriving at the top step 3, after which SkiComplete starts the next entry. Queue
 * moves go to the current step and are dropped when there is none.
 */
#include "game/guests/ski/GuestSkiHighBehaviourCtrl.h"

#include "game/guests/Guest.h"
#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/ski/GuestSkiHighStep1.h"
#include "game/guests/ski/GuestSkiHighStep2.h"
#include "game/guests/ski/GuestSkiHighStep3.h"
#include "game/park/zones/skihigh/SkiHighCableCarSeat.h"

namespace game {

// Uses guest() because the controller's own GetGuest returns null while Alive() is false.
Guest* SkiHighStepBase::GetGuest() const {
    return _behaviourCtrl->guest();
}

GuestSkiHighBehaviourCtrl::GuestSkiHighBehaviourCtrl(Guest* guest) : GuestBehaviourCtrlBase(guest) {
    guestBehaviorType = GuestBehaviorEnum::SkiHigh;
    _stepMgr.AddStep(std::make_unique<GuestSkiHighStep1>(this));
    _stepMgr.AddStep(std::make_unique<GuestSkiHighStep2>(this));
    _stepMgr.AddStep(std::make_unique<GuestSkiHighStep3>(this));
}

void GuestSkiHighBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    // Cleared so that SwitchStep does not take the step in which the last visit ended for the
    // current one.
    _stepMgr.curStep = nullptr;
    SwitchStep(1);
}

void GuestSkiHighBehaviourCtrl::LineUpMoveToPos(const PathData& path, std::function<void()> complete) {
    if (_stepMgr.curStep) _stepMgr.curStep->LineUpMoveToPos(path, std::move(complete));
}

void GuestSkiHighBehaviourCtrl::DoSitOnCableCarSeat(SkiHighCableCarSeat* seat) {
    // Without a seat the guest keeps its parent and place, but step 2 starts all the same.
    if (seat) {
        _guest->SetParent(&seat->transform());
        _guest->SetLocalPosition(seat->GetSitLocalPosition());
    }
    sittingSeat = seat;
    SwitchStep(2);
}

void GuestSkiHighBehaviourCtrl::ArriveSkiHighZone() {
    _guest->guestMomentEvent.Invoke(GuestEmojiMoment::SkiHighLineEnd);
    // Detached before step 3 starts walking, or the seat would go on carrying the guest.
    _guest->SetParentToOrigin();
    sittingSeat = nullptr;
    SwitchStep(3);
}

void GuestSkiHighBehaviourCtrl::ResetForLife() {
    sittingSeat = nullptr;
    _stepMgr.ResetForLife();
}

}  // namespace game
