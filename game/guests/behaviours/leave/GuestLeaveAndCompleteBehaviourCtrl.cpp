/*
 * Walks a guest out in two legs, first to its exit node and then to a randomly chosen spawn node,
 * and removes it. When a node, the spawn manager or the finder is missing, the remaining walk is
 * dropped and the guest is removed where it stands.
 */
#include "game/guests/behaviours/leave/GuestLeaveAndCompleteBehaviourCtrl.h"

#include "engine/core/Random.h"
#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/park/zones/LeaveParkMgr.h"

namespace game {

namespace {

PathFindingMgr* ExitFinder() {
    LeaveParkMgr* exit = LeaveParkMgr::instance;
    return exit ? exit->pathFindingMgr.Get() : nullptr;
}

}  // namespace

void GuestLeaveAndCompleteBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    EXITNode = Runner().guestEnterNode;
    // The exit node is used only when the runner holds no enter node, as when the ticket entry's
    // ArriveAtEnterNode was not reached.
    if (!EXITNode && LeaveParkMgr::instance) EXITNode = LeaveParkMgr::instance->GetLeaveParkNode();
    PathFindingMgr* finder = ExitFinder();
    if (!EXITNode || !finder) {
        LogUtil::LogErr("no way out of the park; the guest leaves where it stands");
        Complete();
        return;
    }
    _guest->Move(finder->FindPath(_guest->GetPosition(), *EXITNode),
                 Later(&GuestLeaveAndCompleteBehaviourCtrl::MoveToBornPosAndComplete));
}

void GuestLeaveAndCompleteBehaviourCtrl::MoveToBornPosAndComplete() {
    GuestGenMgr* gen = GuestGenMgr::instance;
    PathFindingMgr* finder = ExitFinder();
    if (!gen || gen->bornNodeList.empty() || !finder) {
        Complete();
        return;
    }
    // Relies on Range leaving out its upper bound: with 3 nodes the call is Range(0, 3) and the
    // valid indices are 0 to 2.
    PathFindingNode* born = gen->bornNodeList[static_cast<size_t>(
        eng::Random::Range(0, static_cast<int>(gen->bornNodeList.size())))].Get();
    if (!born) {
        Complete();
        return;
    }
    // Planned from EXITNode, where the first leg ended; EnterBehaviour has already ruled out null.
    _guest->Move(finder->FindPath(*EXITNode, *born), Later(&GuestLeaveAndCompleteBehaviourCtrl::Complete));
}

// Unlike the other controllers' Complete, this starts no further entry.
void GuestLeaveAndCompleteBehaviourCtrl::Complete() { _guest->RemoveGuestImmediately(); }

void GuestLeaveAndCompleteBehaviourCtrl::ResetForLife() {
    EXITNode = nullptr;
}

}  // namespace game
