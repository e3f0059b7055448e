/*
 * Sends the guest along a path to the park's exit node and starts the next entry on arrival, or at
 * once if the exit cannot be used.
 */
#include "game/guests/behaviours/leave/GuestLeaveParkBehaviourCtrl.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/park/zones/LeaveParkMgr.h"

namespace game {

void GuestLeaveParkBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    LeaveParkMgr* exit = LeaveParkMgr::instance;
    EXITNode = exit ? exit->GetLeaveParkNode() : nullptr;
    // A non-null EXITNode implies a non-null exit, so the second test may dereference it.
    if (!EXITNode || !exit->pathFindingMgr) {
        LogUtil::LogErr("park exit is missing");
        MoveComplete();
        return;
    }
    _guest->Move(exit->pathFindingMgr->FindPath(_guest->GetPosition(), *EXITNode),
                 Later(&GuestLeaveParkBehaviourCtrl::MoveComplete));
}

void GuestLeaveParkBehaviourCtrl::ResetForLife() {
    EXITNode = nullptr;
}

}  // namespace game
