/*
 * Drives the rental entry. Step 1 joins a line or, with none free, sends the guest to LeavePark;
 * the line then moves the guest through LineUpMoveToPos and offers the rental through
 * TryDoLeasing. Accepting starts step 2, whose wait ends in LeaseComplete, which runs the
 * counter's callback and starts the next entry.
 */
#include "game/guests/behaviours/lease/GuestLeaseBehaviourCtrl.h"

#include "game/core/events/EventMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/behaviours/lease/LeaseStep1.h"
#include "game/guests/behaviours/lease/LeaseStep2.h"

namespace game {

GuestLeaseBehaviourCtrl::GuestLeaseBehaviourCtrl(Guest* guest) : GuestBehaviourCtrlBase(guest) {
    _steps.AddStep(std::make_unique<LeaseStep1>(this));
    _steps.AddStep(std::make_unique<LeaseStep2>(this));
}

void GuestLeaseBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    SwitchStep(1);
    EventMgr::Instance().guestEnterLeaseZone.Invoke(_guest);
    EventMgr::Instance().guestEnterPark.Invoke(_guest);
}

void GuestLeaseBehaviourCtrl::ExitBehaviour() {
    GuestBehaviourCtrlBase::ExitBehaviour();
    EventMgr::Instance().guestLeaveLeaseZone.Invoke(_guest);
}

void GuestLeaseBehaviourCtrl::LineUpMoveToPos(const PathData& path, std::function<void()> complete) {
    if (Alive() && _steps.curStep) _steps.curStep->LineUpMoveToPos(path, std::move(complete));
}

bool GuestLeaseBehaviourCtrl::TryDoLeasing(float duration, std::function<void()> complete) {
    // A refusal changes nothing, so the same offer can be made again once the guest stands idle.
    if (!Alive() || !_guest->isIdling()) return false;
    // Must be stored before the switch, since LeaseStep2 reads the duration as it is entered.
    _leaseDuration = duration;
    _leaseCallBack = std::move(complete);
    SwitchStep(2);
    return true;
}

void GuestLeaseBehaviourCtrl::LeaseCompleteBecauseNoQueue() {
    if (Alive()) Runner().SwitchTargetBehaviour(GuestBehaviorEnum::LeavePark);
}

void GuestLeaseBehaviourCtrl::LeaseComplete() {
    if (!Alive()) return;
    if (_leaseCallBack) {
        // Called through a copy, so the running function survives if the callback leads to
        // _leaseCallBack being replaced or cleared.
        std::function<void()> paid = _leaseCallBack;
        paid();
    }
    StartNext();
}

void GuestLeaseBehaviourCtrl::ResetForLife() {
    buyTicketDuration = 5;
    _leaseDuration = 0;
    // Also releases whatever the last life's callback had captured.
    _leaseCallBack = {};
    _steps.ResetForLife();
}

}  // namespace game
