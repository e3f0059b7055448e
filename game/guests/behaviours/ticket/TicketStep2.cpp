/*
 * Joins the office's line on entry and leaves without a ticket when there is no zone or the
 * line-up answers FullAndLeave. A guest let in is then walked to a line position or to the waiting
 * area.
 */
#include "game/guests/behaviours/ticket/TicketStep2.h"

#include "game/guests/Guest.h"
#include "game/guests/behaviours/ticket/GuestTicketOfficeBehaviourCtrl.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"

namespace game {

TicketStep2::TicketStep2(GuestTicketOfficeBehaviourCtrl* ctrl) : TicketStepBase(ctrl) { _walk.KeepRoom(); }

void TicketStep2::Enter() {
    TicketZoneMgr* zone = TicketZoneMgr::instance;
    if (!zone || zone->GuestTryStartLineUp(_behaviourCtrl) == TicketZoneLineUpResult::FullAndLeave)
        _behaviourCtrl->LeaveWithoutTicket();
}

void TicketStep2::LineUpMoveToPos(const PathData& path, std::function<void()>) {
    Guest* guest = GetGuest();
    _walk = path;
    // The given path need not start at the guest, so its position goes in front, on the copy only.
    _walk.AddPointToFirst(guest->GetPosition());
    guest->Move(_walk);
}

void TicketStep2::GoToBufferArea(eng::Vector3 pos) {
    Guest* guest = GetGuest();
    const int life = guest->life();
    guest->Move(pos, [guest, life] {
        // A walk ending in a later visit must not turn or idle that guest.
        if (guest->life() != life) return;
        guest->FaceByDirection(Direction::Up);
        guest->SwitchState(GuestStateEnum::Idle, nullptr, true);
    });
}

void TicketStep2::ResetForLife() {
    _walk.nodeList.clear();
    _walk.pointList.clear();
    _walk.tag.clear();
    _walk.distance = 0;
}

}  // namespace game
