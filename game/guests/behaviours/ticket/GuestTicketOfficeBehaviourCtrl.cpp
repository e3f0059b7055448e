/*
 * Drives the ticket entry through three steps: reaching the office, waiting in line or in the
 * buffer area, and buying. The office and its lines push it forward from outside, through
 * LineUpMoveToPos, CanNotEnterQueueAndGoToBufferArea, TryDoBuyingTicket and BuyTicketComplete.
 * These calls can come at any time, so each first checks that the guest's life still runs.
 */
#include "game/guests/behaviours/ticket/GuestTicketOfficeBehaviourCtrl.h"

#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/V3Util.h"
#include "game/guests/Guest.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/behaviours/ticket/TicketStep1.h"
#include "game/guests/behaviours/ticket/TicketStep2.h"
#include "game/guests/behaviours/ticket/TicketStep3.h"
#include "game/guests/paths/PathFindingNode.h"

namespace game {

GuestTicketOfficeBehaviourCtrl::GuestTicketOfficeBehaviourCtrl(Guest* guest) : GuestBehaviourCtrlBase(guest) {
    guestBehaviorType = GuestBehaviorEnum::TicketOffice;
    // The order matters: step 2 must be the TicketStep2, because CanNotEnterQueueAndGoToBufferArea
    // casts to it by number.
    _steps.AddStep(std::make_unique<TicketStep1>(this));
    _steps.AddStep(std::make_unique<TicketStep2>(this));
    _steps.AddStep(std::make_unique<TicketStep3>(this));
}

void GuestTicketOfficeBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    EventMgr::Instance().guestEnterTicketZone.Invoke(_guest);
    // A school guest skips ArriveAtEnterNode, so this entry records no guestEnterNode for it.
    SwitchStep(_guest->guestData.isSchoolGuest() ? 2 : 1);
}

void GuestTicketOfficeBehaviourCtrl::ExitBehaviour() {
    GuestBehaviourCtrlBase::ExitBehaviour();
    EventMgr::Instance().guestExitTicketZone.Invoke(_guest);
}

void GuestTicketOfficeBehaviourCtrl::ArriveAtEnterNode(PathFindingNode* enterNode) {
    if (!Alive()) return;
    // Kept on the runner because the final entry walks the guest back to this node.
    Runner().guestEnterNode = enterNode;
    SwitchStep(2);
}

void GuestTicketOfficeBehaviourCtrl::LeaveWithoutTicket() {
    if (Alive()) Runner().SwitchLastBehaviourAndLeave();
}

void GuestTicketOfficeBehaviourCtrl::LineUpMoveToPos(const PathData& path, std::function<void()> complete) {
    if (Alive() && _steps.curStep) _steps.curStep->LineUpMoveToPos(path, std::move(complete));
}

void GuestTicketOfficeBehaviourCtrl::CanNotEnterQueueAndGoToBufferArea(eng::Vector3 pos) {
    if (!Alive()) return;
    // The number check is what makes the static_cast below valid; in another step the request is
    // logged and dropped.
    if (_steps.curStepNum != 2 || !_steps.curStep) {
        LogUtil::LogErr("step2 is null!");
        return;
    }
    static_cast<TicketStep2*>(_steps.curStep)->GoToBufferArea(pos);
}

bool GuestTicketOfficeBehaviourCtrl::TryDoBuyingTicket(eng::Vector3 targetPos, float duration,
                                                       std::function<void()> complete) {
    // The guest must have stopped at the very spot the offer names; otherwise the offer is refused
    // with nothing changed, and can be repeated.
    if (!Alive() || !_guest->isIdling() || !V3Util::IsEqual(_guest->GetPosition(), targetPos)) return false;
    buyTicketDuration = duration;
    buyTicketComplete = std::move(complete);
    SwitchStep(3);
    return true;
}

void GuestTicketOfficeBehaviourCtrl::BuyTicketComplete(PathFindingNode* enterNode) {
    if (!Alive()) return;
    // With no gate node there is nothing to walk to, so the itinerary goes on directly.
    if (!enterNode) {
        StartNext();
        return;
    }
    _guest->Move(enterNode->transform().position(), Later(&GuestTicketOfficeBehaviourCtrl::PassGate));
}

void GuestTicketOfficeBehaviourCtrl::ResetForLife() {
    buyTicketDuration = 5;
    // Drops the previous life's callback together with anything it captured.
    buyTicketComplete = {};
    _steps.ResetForLife();
}

}  // namespace game
