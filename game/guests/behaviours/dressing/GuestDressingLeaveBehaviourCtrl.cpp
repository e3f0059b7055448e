/*
 * Takes a guest through the leave changing room: step 1 walks it to the door, then
 * MoveToDressingPoint, Dressing and LeaveDressingRoom follow one another as callbacks. A missing
 * room, node or finder shortens the chain but does not stop it, since each method then goes
 * directly to what its walk would have led to.
 */
#include "game/guests/behaviours/dressing/GuestDressingLeaveBehaviourCtrl.h"

#include "game/core/events/EventMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/behaviours/dressing/DressLeaveStep1.h"
#include "game/park/zones/dressing/DressingLeaveZoneMgr.h"

namespace game {

namespace {

constexpr const char* kDressLeaveTag = "DressLeave";

}  // namespace

GuestDressingLeaveBehaviourCtrl::GuestDressingLeaveBehaviourCtrl(Guest* guest) : GuestBehaviourCtrlBase(guest) {
    // The only step; the later stages are plain callbacks, so the step number stays 1 throughout.
    stepMgr.AddStep(std::make_unique<DressLeaveStep1>(this));
}

void GuestDressingLeaveBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    EventMgr::Instance().guestEnterDressLeaveZone.Invoke(_guest);
    SwitchStep(1);
}

void GuestDressingLeaveBehaviourCtrl::ExitBehaviour() {
    GuestBehaviourCtrlBase::ExitBehaviour();
    EventMgr::Instance().guestLeaveDressLeaveZone.Invoke(_guest);
}

void GuestDressingLeaveBehaviourCtrl::MoveToDressingPoint() {
    _guest->CleanAllSke();
    DressingLeaveZoneMgr* room = DressingLeaveZoneMgr::instance;
    PathFindingNode* point = room ? room->GetDressingNode() : nullptr;
    // Set before the check below, so it applies whether or not there is a walk to the changing
    // point.
    _guest->SetWalkAnimState(WalkAnimState::WalkOutsideUseFoot);
    if (!point || !room->pathFindingMgr) {
        // With no point or finder the guest changes on the spot.
        Dressing();
        return;
    }
    _guest->Move(room->pathFindingMgr->FindPath(_guest->GetPosition(), *point, kDressLeaveTag),
                 Later(&GuestDressingLeaveBehaviourCtrl::Dressing));
}

void GuestDressingLeaveBehaviourCtrl::Dressing() {
    DressingLeaveZoneMgr* room = DressingLeaveZoneMgr::instance;
    // The default covers a missing room, which MoveToDressingPoint lets through to here.
    const float duration = room ? room->GetDressingDuration() : DressingLeaveZoneMgr::kDressingSeconds;
    _guest->StandWaitAndShowProgressBar(duration, Later(&GuestDressingLeaveBehaviourCtrl::LeaveDressingRoom), "dress2");
}

void GuestDressingLeaveBehaviourCtrl::LeaveDressingRoom() {
    DressingLeaveZoneMgr* room = DressingLeaveZoneMgr::instance;
    PathFindingNode* out = room ? room->GetLeavingNode() : nullptr;
    // Set ahead of the early return, so the guest starts its next entry walking indoors even when
    // it has no path out.
    _guest->SetWalkAnimState(WalkAnimState::WalkIndoor);
    if (!out || !room->pathFindingMgr) {
        Complete();
        return;
    }
    _guest->Move(room->pathFindingMgr->FindPath(_guest->GetPosition(), *out, kDressLeaveTag),
                 Later(&GuestDressingLeaveBehaviourCtrl::Complete));
}

void GuestDressingLeaveBehaviourCtrl::ResetForLife() {
    stepMgr.ResetForLife();
}

}  // namespace game
