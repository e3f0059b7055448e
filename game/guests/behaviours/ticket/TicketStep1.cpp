/*
 * Sends the guest to the ticket office's closest entry and, on arrival, hands that node to the
 * controller; with no zone, entry or path finder the guest leaves without a ticket instead.
 */
#include "game/guests/behaviours/ticket/TicketStep1.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/behaviours/ticket/GuestTicketOfficeBehaviourCtrl.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"

namespace game {

void TicketStep1::Enter() {
    Guest* guest = GetGuest();
    if (guest->guestData.isFlag) guest->SetWalkAnimState(WalkAnimState::WalkInDoorAndFlag);
    TicketZoneMgr* zone = TicketZoneMgr::instance;
    PathFindingNode* target = zone ? zone->GetClosestEnterPoint(guest->GetPosition()) : nullptr;
    if (!target || !zone->pathFindingMgr) {
        LogUtil::LogErr("ticket office has no entry to walk to");
        _behaviourCtrl->LeaveWithoutTicket();
        return;
    }
    PathData path = zone->pathFindingMgr->FindPath(guest->GetPosition(), *target, "TicketOffice");
    GuestTicketOfficeBehaviourCtrl* ctrl = _behaviourCtrl;
    // Guests are reused, so this number tells the present visit from a later one; an arrival under
    // another number is ignored.
    const int life = guest->life();
    guest->Move(path, [ctrl, guest, life, target] {
        if (guest->life() == life) ctrl->ArriveAtEnterNode(target);
    });
}

}  // namespace game
