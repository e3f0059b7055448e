/*
 * Runs the sale at the head of one line, from the start of a purchase to payment and the opening
 * of its gate. TryStartBuying hands the head guest a callback, and the callback finds its way back
 * through the office and queue id to BuyComplete. _handlingGuest marks a sale in progress and
 * serial_ tells which one, so a late callback from an abandoned sale changes nothing. The tutorial
 * payment bypasses the line and both of these fields.
 */
#include "game/park/zones/ticket/TicketZoneQueue.h"

#include <algorithm>

#include "game/park/framework/Guest.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/framework/ServeSerial.h"
#include "game/park/zones/ticket/ITicketGuest.h"
#include "game/park/zones/ticket/TicketZoneGateMachine.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"
#include "game/state/rules/GamePlaySettlement.h"

namespace game {

bool TicketZoneQueue::TryReceiveGuest(ITicketGuest* guest) {
    return IsOpenWithRoom() && _lineUpMgr.TryReceivePeople(guest);
}

void TicketZoneQueue::TryStartBuying() {
    auto* head = static_cast<ITicketGuest*>(_lineUpMgr.GetFirstObj());
    if (_handlingGuest || !head) return;
    // A new serial for each attempt tells sales apart. If sale 7 is dropped and sale 8 starts, a
    // late callback carrying 7 fails the comparison in BuyComplete.
    const unsigned serial = serial_ = ServeSerial::Next();
    // Plain values of at most two words: the callback lives inside the std::function, a sale makes nothing.
    const bool started = head->TryDoBuyingTicket(_lineUpMgr.GetFirstPointPos(), lineDuration,
                                                 [owner = _owner, queueId = _queueId, serial] {
                                                     BuyCompleteAt(owner, queueId, serial);
                                                 });
    // A head that is still walking or busy declines, so the line stays idle and the next service
    // pass tries again.
    if (started) _handlingGuest = head->GetGuest();
}

void TicketZoneQueue::BuyCompleteAt(const eng::Ref<TicketZoneMgr>& owner, int queueId, unsigned serial) {
    TicketZoneMgr* office = owner.Get();
    // The queue is looked up by id instead of being captured, because Init may have replaced the
    // list while the guest was waiting.
    if (!office || queueId < 0 || static_cast<size_t>(queueId) >= office->_queueList.size()) return;
    office->_queueList[static_cast<size_t>(queueId)]->BuyComplete(serial);
}

void TicketZoneQueue::BuyComplete(unsigned serial) {
    if (serial != serial_ || !_handlingGuest) return;
    auto* head = static_cast<ITicketGuest*>(_lineUpMgr.TryReleaseOnePeople());
    // The guest is copied and the field cleared before the guest is sent on, so the line already
    // counts as idle during that call. The copy is still needed for the payment and the coin
    // effects.
    Guest* guest = _handlingGuest;
    _handlingGuest = nullptr;
    if (head) head->BuyTicketComplete(_enterNodeAfterPassGateMachine);
    const BigNumber paid = GamePlaySettlement::BuyTicketCompleteAndSettle(guest->guestData.guestId);
    const eng::Vector3 at = guest->GetPosition();
    ParkEffects::Get().PlayGetCoinEffect(at, paid);
    ParkEffects::Get().PlayGetCoinTextEffect(at, paid,
                                            GamePlaySettlement::GetProfitAdditionForShow(guest->guestData.guestId));
    OpenGateMachine();
}

bool TicketZoneQueue::DropGuest(Guest* guest) {
    ILineUp* walker = _lineUpMgr.FindByGuest(guest);
    if (!walker) return false;
    // Clearing the field makes the pending completion return early, so a removed guest neither
    // pays nor releases the next one in line.
    if (_handlingGuest == guest) _handlingGuest = nullptr;
    _lineUpMgr.DropPeople(walker);
    return true;
}

void TicketZoneQueue::InteractForTutorial(Guest* guest) {
    if (!guest) return;
    const BigNumber paid = GamePlaySettlement::BuyTicketCompleteAndSettle(guest->guestData.guestId);
    const eng::Vector3 at = guest->GetPosition();
    // The coins appear 1.1 units above the guest's position.
    ParkEffects::Get().PlayGetCoinEffectForTutorial({at.x, at.y + 1.1f, at.z}, paid);
}

void TicketZoneQueue::OpenGateMachine() {
    if (auto* gate = _gateMachine.Get()) gate->OpenGateMachine();
}

}  // namespace game
