/*
 * Sells tickets to the head of a waiting line, one guest at a time. Each timer tick checks the
 * hall's capacity and the head, then asks that guest to start buying; the guest's callback later
 * ends the sale, releases the head and sends the buyer to the inner entrance. A serial ties each
 * callback to its own sale, so one that outlives its guest is ignored.
 */
#include "game/park/zones/snowsculpture/SnowSculptureZoneQueue.h"

#include <string>

#include "game/core/util/LogUtil.h"
#include "game/park/framework/ServeSerial.h"
#include "game/park/zones/SceneSlots.h"
#include "game/park/zones/snowsculpture/ISnowSculptureGuest.h"
#include "game/park/zones/snowsculpture/SnowSculptureControlRoom.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {

namespace {
const std::string kFullLogLine = SnowSculptureZoneQueue::kFullLog;
}  // namespace

void SnowSculptureZoneQueue::Init(eng::GameObject* container, float lineDuration, PathFindingNode* enterNode) {
    _lineUpMgr.Init(ChildPositions(container), "SnowSculpture");
    _lineDuration = lineDuration;
    _enterSnowSculptureInternalNode = eng::Ref<PathFindingNode>(enterNode);
}

bool SnowSculptureZoneQueue::TryReceiveGuest(ISnowSculptureGuest* behaviourCtrl) {
    return !_lineUpMgr.IsFull() && _lineUpMgr.TryReceivePeople(behaviourCtrl);
}

void SnowSculptureZoneQueue::IntervalHandleBuyTicket() {
    // Read afresh on each tick, so a changed capacity applies from the next sale.
    const int capacity = GamePropertyMgr::Instance().TryGetPropertyValue(parkObjIdEnum::BuildingSnowSculpture,
                                                                         PropertyIdEnum::SnowSculptureGuestNum, 11);
    SnowSculptureZoneMgr* zone = SnowSculptureZoneMgr::instance;
    SnowSculptureControlRoom* room = zone ? zone->controlRoomBuilding.Get() : nullptr;
    if (room && room->GetCurSnowSculpturePeopleNum() >= capacity) {
        LogUtil::Log(kFullLogLine);
        return;
    }
    auto* head = static_cast<ISnowSculptureGuest*>(_lineUpMgr.GetFirstObj());
    // One sale at a time: while a guest is buying, later ticks leave the line alone.
    if (_handlingGuest || !head) return;
    const unsigned serial = serial_ = ServeSerial::Next();
    // Plain values of at most two words: the callback lives inside the std::function, a sale makes nothing.
    if (!head->TryDoBuyingTicket(_lineUpMgr.GetFirstPointPos(), _lineDuration,
                                 [owner = _owner, serial] { BuyCompleteAt(owner, serial); }))
        return;
    // Set only once the guest has agreed; after a refusal the next tick simply tries the head
    // again.
    _handlingGuest = head;
}

void SnowSculptureZoneQueue::BuyCompleteAt(const eng::Ref<SnowSculptureZoneMgr>& owner, unsigned serial) {
    SnowSculptureZoneMgr* hall = owner.Get();
    // The callback carries a Ref to the hall instead of a queue pointer, so it stays harmless
    // after either is gone.
    if (hall && hall->_queue) hall->_queue->BuyComplete(serial);
}

void SnowSculptureZoneQueue::BuyComplete(unsigned serial) {
    // If sale 8 was dropped and sale 9 is running, a late callback for 8 fails the serial test. If
    // nobody is buying, the second test stops it.
    if (serial != serial_ || !_handlingGuest) return;
    ISnowSculptureGuest* buyer = _handlingGuest;
    _lineUpMgr.TryReleaseOnePeople();
    // Cleared before the buyer is told, so the queue is already free for the next sale when the
    // guest moves on.
    _handlingGuest = nullptr;
    buyer->BuyTicketComplete(_enterSnowSculptureInternalNode.Get());
}

bool SnowSculptureZoneQueue::DropGuest(Guest* guest) {
    ILineUp* walker = _lineUpMgr.FindByGuest(guest);
    if (!walker) return false;
    // Dropping the buyer also ends its sale; otherwise the line would wait for a callback that may
    // never come.
    if (_handlingGuest == walker) _handlingGuest = nullptr;
    _lineUpMgr.DropPeople(walker);
    return true;
}

}  // namespace game
