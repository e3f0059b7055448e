/*
 * Serves one rental line, one guest at a time. A tick starts a rental for the head of the line
 * when nobody is being served; when it ends, the guest pays, coins are shown and the line moves
 * on. Each attempt gets a number unique across all queues, and the completion finds its queue by
 * that number in a list of live queues, so a late call for a destroyed queue or a replaced rental
 * pays nothing.
 */
#include "game/park/zones/lease/LeaseZoneQueue.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

#include "game/park/framework/Guest.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/zones/lease/ILeaseGuest.h"
#include "game/state/rules/GamePlaySettlement.h"

namespace game {

namespace {

// The queues now alive; a rental's completion finds its queue here.
std::vector<LeaseZoneQueue*>& LiveQueues() {
    static std::vector<LeaseZoneQueue*> queues;
    return queues;
}

// Incremented before use, so the first rental is 1 and a queue's initial 0 matches none.
unsigned nextRentalSerial = 0;

}  // namespace

// The list holds plain addresses, so the constructor and destructor must stay paired; copying is
// deleted for the same reason.
LeaseZoneQueue::LeaseZoneQueue() { LiveQueues().push_back(this); }

LeaseZoneQueue::~LeaseZoneQueue() { std::erase(LiveQueues(), this); }

void LeaseZoneQueue::CompleteRental(unsigned serial) {
    for (LeaseZoneQueue* queue : LiveQueues()) {
        if (queue->serial_ != serial) continue;
        queue->LeaseComplete(serial);
        return;
    }
}

void LeaseZoneQueue::SetOpen(bool open) {
    isUnlocked = open;
    if (auto* waiter = waiterSke.Get()) waiter->gameObject().SetActive(open);
}

bool LeaseZoneQueue::TryReceiveGuest(ILeaseGuest* guest) { return _lineUpMgr.TryReceivePeople(guest); }

void LeaseZoneQueue::IntervalHandleLeasing() {
    auto* head = static_cast<ILeaseGuest*>(_lineUpMgr.GetFirstObj());
    if (_handlingGuest || !head) return;
    // A refused start uses up its number: if 5 is refused, the next tick tries with 6. The guest
    // counts as being served only once the start is accepted.
    const unsigned serial = serial_ = ++nextRentalSerial;
    if (!head->TryDoLeasing(linkDuration, [serial] { CompleteRental(serial); })) return;
    _handlingGuest = head;
    PlayWelcome();
}

void LeaseZoneQueue::PlayWelcome() {
    eng::SkeletonAnimation* waiter = waiterSke.Get();
    if (!waiter || !waiter->animationState()) return;
    waiter->animationState()->SetAnimation(0, "welcome", false);
    // Both added animations queue behind the welcome on track 0; the last one loops until the next
    // guest.
    waiter->animationState()->AddAnimation(0, "put", false, 0);
    waiter->animationState()->AddAnimation(0, "stand", true, 0);
}

void LeaseZoneQueue::LeaseComplete(unsigned serial) {
    // The number alone is not enough: after DropGuest it still matches until the next attempt, but
    // no guest is being served, so nothing is paid.
    if (serial != serial_ || !_handlingGuest) return;
    Guest* guest = _handlingGuest->GetGuest();
    const int guestId = guest ? guest->guestData.guestId : 0;
    const BigNumber paid = GamePlaySettlement::LeaseCompleteAndSettle(guestId);
    const eng::Vector3 at = guest ? guest->GetPosition() : eng::Vector3{};
    ParkEffects::Get().PlayGetCoinEffect(at, paid);
    ParkEffects::Get().PlayGetCoinTextEffect(at, paid, GamePlaySettlement::GetProfitAdditionForShow(guestId));
    // Released last, because the payment and the coin effects still need the guest's id and
    // position.
    _lineUpMgr.TryReleaseOnePeople();
    _handlingGuest = nullptr;
}

void LeaseZoneQueue::MockInteractForTutorial(Guest* guest) {
    if (!guest) return;
    // Pays directly, without touching the line or the guest now served.
    const BigNumber paid = GamePlaySettlement::LeaseCompleteAndSettle(guest->guestData.guestId);
    const eng::Vector3 at = guest->GetPosition();
    ParkEffects::Get().PlayGetCoinEffectForTutorial({at.x, at.y + 1.1f, at.z}, paid);
}

bool LeaseZoneQueue::DropGuest(Guest* guest) {
    ILineUp* walker = _lineUpMgr.FindByGuest(guest);
    if (!walker) return false;
    // Clearing the served guest cancels the pending payment and lets the next tick serve the new
    // head.
    if (_handlingGuest && _handlingGuest->GetGuest() == guest) _handlingGuest = nullptr;
    _lineUpMgr.DropPeople(walker);
    return true;
}

}  // namespace game
