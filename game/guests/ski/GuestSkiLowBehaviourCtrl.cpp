/*
 * Moves a guest through two steps: entering starts step 1, boarding the belt starts step 2, and
 * the arrival at the top is passed on to step 2. GiveUpSlope is the other way out, for a guest
 * that finds no room. Queue moves go to whichever step is current.
 */
#include "game/guests/ski/GuestSkiLowBehaviourCtrl.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestBehaviourMgr.h"
#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/ski/SkiLowStep1.h"
#include "game/guests/ski/SkiLowStep2.h"

namespace game {

GuestSkiLowBehaviourCtrl::GuestSkiLowBehaviourCtrl(Guest* guest) : GuestBehaviourCtrlBase(guest) {
    guestBehaviorType = GuestBehaviorEnum::SkiLow;
    _stepMgr.AddStep(std::make_unique<SkiLowStep1>(this));
    _stepMgr.AddStep(std::make_unique<SkiLowStep2>(this));
}

void GuestSkiLowBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    // Every entry starts at step 1, even when the last one ended in step 2.
    _stepMgr.curStep = nullptr;
    SwitchStep(1);
}

void GuestSkiLowBehaviourCtrl::ExitBehaviour() {
    GuestBehaviourCtrlBase::ExitBehaviour();
}

void GuestSkiLowBehaviourCtrl::LineUpMoveToPos(const PathData& path, std::function<void()> complete) {
    // With no current step the move is dropped and its callback is not called from here.
    if (_stepMgr.curStep) _stepMgr.curStep->LineUpMoveToPos(path, std::move(complete));
}

void GuestSkiLowBehaviourCtrl::EnterConveyorBelt(SkiLowZoneBeltItem*) {
    // Raised before the switch, so its listeners still find the step that was current in the
    // queue.
    RaiseMoment(GuestEmojiMoment::SkiLowLineStart);
    SwitchStep(2);
}

void GuestSkiLowBehaviourCtrl::OnArriveConveyorBeltTop() {
    // The cast below is unchecked and valid only for SkiLowStep2, so an arrival in any other step
    // is logged and ignored.
    if (!_stepMgr.curStep || _stepMgr.curStepNum != 2) {
        LogUtil::LogWarn("OnArriveConveyorBeltTop error");
        return;
    }
    static_cast<SkiLowStep2*>(_stepMgr.curStep)->OnArrayTheTopOfConveyor();
}

void GuestSkiLowBehaviourCtrl::JumpStepOneForTutorial() {
    // Leaves through the step's own Exit and not through SwitchStep, so step 2 is not started from
    // here.
    if (_stepMgr.curStep) _stepMgr.curStep->Exit();
}

void GuestSkiLowBehaviourCtrl::GiveUpSlope() {
    // The itinerary fix and the removal of the fall must both come before
    // SkiLowZoneBehaviourComplete, since its StartNext could otherwise pick an entry that is about
    // to be dropped.
    GuestBehaviourMgr::FixSkiLowWhenSkiLowBeltQueueFull(_guest->guestData, Runner().GetCurGuestEventPhase());
    TryHandleFallBadBehaviourIfSkiLowQueueFull();
    SkiLowZoneBehaviourComplete();
}

void GuestSkiLowBehaviourCtrl::TryHandleFallBadBehaviourIfSkiLowQueueFull() {
    Runner().RemoveFallBadBehaviourIfQueueFull();
}

void GuestSkiLowBehaviourCtrl::RaiseMoment(GuestEmojiMoment moment) {
    _guest->guestMomentEvent.Invoke(moment);
}

void GuestSkiLowBehaviourCtrl::ResetForLife() {
    belt = nullptr;
    _stepMgr.ResetForLife();
}

}  // namespace game
