/*
 * Takes a guest through the entry changing room as a chain of callbacks: walk to the door, walk to
 * the changing point, wait in step 2, walk out, start the next entry. Each link looks the room up
 * again, and each has a fallback when a node is missing, so the chain still reaches Complete.
 */
#include "game/guests/behaviours/dressing/GuestDressingEnterBehaviourCtrl.h"

#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/behaviours/dressing/DressingEnterStep1.h"
#include "game/guests/behaviours/dressing/DressingEnterStep2.h"
#include "game/park/zones/dressing/DressingEnterZoneMgr.h"

namespace game {

namespace {

// The room and its finder, or null with an error line when the scene lacks them.
DressingEnterZoneMgr* Room() {
    // Checks the finder too, so callers that get a room may use pathFindingMgr unchecked.
    DressingEnterZoneMgr* room = DressingEnterZoneMgr::instance;
    if (room && room->pathFindingMgr) return room;
    LogUtil::LogErr("entry changing room is missing");
    return nullptr;
}

}  // namespace

GuestDressingEnterBehaviourCtrl::GuestDressingEnterBehaviourCtrl(Guest* guest) : GuestBehaviourCtrlBase(guest) {
    // Steps are added in the order of the numbers SwitchStep takes: 1 walks, 2 changes.
    stepMgr.AddStep(std::make_unique<DressingEnterStep1>(this));
    stepMgr.AddStep(std::make_unique<DressingEnterStep2>(this));
}

void GuestDressingEnterBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    // Announced before step 1 starts, because that step completes at once when there is no door.
    EventMgr::Instance().guestEnterDressEnterZone.Invoke(_guest);
    SwitchStep(1);
}

void GuestDressingEnterBehaviourCtrl::ExitBehaviour() {
    GuestBehaviourCtrlBase::ExitBehaviour();
    EventMgr::Instance().guestLeaveDressEnterZone.Invoke(_guest);
}

void GuestDressingEnterBehaviourCtrl::WalkInFrontOfDoor() {
    DressingEnterZoneMgr* room = Room();
    PathFindingNode* door = room ? room->GetNodeInFrontOfDoor() : nullptr;
    if (!door) {
        Complete();
        return;
    }
    _guest->Move(room->pathFindingMgr->FindPath(_guest->GetPosition(), *door),
                 Later(&GuestDressingEnterBehaviourCtrl::EnterDoor));
}

void GuestDressingEnterBehaviourCtrl::EnterDoor() {
    DressingEnterZoneMgr* room = Room();
    PathFindingNode* point = room ? room->GetDressingNode() : nullptr;
    if (!point) {
        // Without a changing point the guest changes where it stands instead of skipping the
        // change.
        ReachDressingPoint();
        return;
    }
    _guest->Move(point->transform().position(), Later(&GuestDressingEnterBehaviourCtrl::ReachDressingPoint));
}

void GuestDressingEnterBehaviourCtrl::Dressed() {
    DressingEnterZoneMgr* room = Room();
    PathFindingNode* out = room ? room->GetNodeBehindOfSkinZoneDoor() : nullptr;
    if (!out) {
        LeftRoom();
        return;
    }
    // The first leg keeps the indoor walk already started; the board walk shows from the first turn on.
    _guest->Move(room->pathFindingMgr->FindPath(_guest->GetPosition(), *out),
                 Later(&GuestDressingEnterBehaviourCtrl::LeftRoom));
    _guest->SetWalkAnimState(WalkAnimState::WalkOutsideUseFoot);
}

void GuestDressingEnterBehaviourCtrl::LeftRoom() {
    // Set here too because Dressed comes straight here, without setting it, when there is no way
    // out.
    _guest->SetWalkAnimState(WalkAnimState::WalkOutsideUseFoot);
    Complete();
}

void GuestDressingEnterBehaviourCtrl::ResetForLife() {
    stepMgr.ResetForLife();
}

}  // namespace game
