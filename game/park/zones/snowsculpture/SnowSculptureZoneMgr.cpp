/*
 * Runs the sculpture hall: it starts the bases, the control room, the ticket queue and the coin
 * bubble, and deals the collection's sculptures out to the unlocked bases. Init must run after the
 * scene references are set, and it builds the queue before the timer that drives it. The timer
 * then lets the queue sell tickets, and each settled ticket goes through
 * EnterSnowSculptureZoneInner. Guests inside ask for bases through the random picks, which share
 * one reused candidate list.
 */
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"

#include "game/park/zones/StoredVisit.h"
#include <algorithm>

#include "engine/core/Delegate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/park/framework/Guest.h"
#include "game/park/zones/snowsculpture/ISnowSculptureGuest.h"
#include "game/park/zones/snowsculpture/SnowSculptureBaseDevice.h"
#include "game/park/zones/snowsculpture/SnowSculptureControlRoom.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

void SnowSculptureZoneMgr::Awake() {
    ZoneInstance<SnowSculptureZoneMgr>::Awake();
    EventMgr::Instance().guestRemove.AddListener(
        eng::Delegate<Guest*>::Method(this, &SnowSculptureZoneMgr::OnGuestRemove));
}

void SnowSculptureZoneMgr::OnDestroy() {
    EventMgr::Instance().guestRemove.RemoveListener(
        eng::Delegate<Guest*>::Method(this, &SnowSculptureZoneMgr::OnGuestRemove));
    // Added in Init rather than Awake, but removed here with the others so that no event reaches a
    // destroyed zone.
    EventMgr::Instance().getSnowSculpture.RemoveListener(
        eng::Delegate<int>::Method(this, &SnowSculptureZoneMgr::OnGetSnowSculpture));
    if (_timerForHandleBuyTicket) _timerForHandleBuyTicket->Stop();
    ZoneInstance<SnowSculptureZoneMgr>::OnDestroy();
}

void SnowSculptureZoneMgr::Init() {
    for (const auto& base : snowSculptureBaseDevices)
        if (auto* b = base.Get()) b->Init();
    if (!ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::SnowSculptureZone)) LoadNotUnlockZone();
    if (auto* room = controlRoomBuilding.Get()) room->Init();
    // There can be no more candidates than bases, so later picks fill the list without allocating.
    _keptCandidates.reserve(snowSculptureBaseDevices.size());
    _queue = std::make_shared<SnowSculptureZoneQueue>();
    _queue->_owner = eng::Ref<SnowSculptureZoneMgr>(this);
    _queue->Init(queuePointContainer.Get(), GameConfig::snowSculptureLineDuration, internalEnterPoint.Get());
    UpdateShowSculptures();
    EventMgr::Instance().getSnowSculpture.AddListener(
        eng::Delegate<int>::Method(this, &SnowSculptureZoneMgr::OnGetSnowSculpture));
    if (TimeMgr::instance) {
        // Stops an earlier timer first, so a repeated Init does not leave two of them driving
        // sales.
        if (_timerForHandleBuyTicket) _timerForHandleBuyTicket->Stop();
        // The timer holds the queue weakly: the zone stays its owner, and a tick after the queue
        // is gone does nothing.
        std::weak_ptr<SnowSculptureZoneQueue> queue = _queue;
        _timerForHandleBuyTicket = TimeMgr::instance->IntervalByTimer(1, [queue] {
            if (auto q = queue.lock()) q->IntervalHandleBuyTicket();
        });
    }
    if (auto* bubble = deviceStoreCoinPropertyHandler.Get()) bubble->Init(this, parkObjIdEnum::BuildingSnowSculpture);
}

void SnowSculptureZoneMgr::OnGetSnowSculpture(int) {
    if (!TimeMgr::instance) return;
    // The update waits for the next frame, by which time the zone may be destroyed; the Ref is
    // checked again before use.
    eng::Ref<SnowSculptureZoneMgr> self(this);
    TimeMgr::instance->NextFrameDo([self] {
        if (auto* zone = self.Get()) zone->UpdateShowSculptures();
    });
}

eng::Vector3 SnowSculptureZoneMgr::GetQueueEnterPoint() const {
    return queueEnterPoint.Get() ? queueEnterPoint->transform().position() : eng::Vector3{};
}

bool SnowSculptureZoneMgr::TryEnterSnowSculptureZoneQueue(ISnowSculptureGuest* guest) {
    return _queue && _queue->TryReceiveGuest(guest);
}

void SnowSculptureZoneMgr::EnterSnowSculptureZoneInner(ISnowSculptureGuest* visitor) {
    SettleStoredVisit(parkObjIdEnum::BuildingSnowSculpture, visitor ? visitor->GetGuest() : nullptr,
                      interactCompleteEvent, false);
}

// Returns the shared member list, which the next call clears and refills. Callers must finish with
// it, or copy from it, before anything asks for candidates again.
std::vector<SnowSculptureBaseDevice*>& SnowSculptureZoneMgr::Candidates() {
    std::vector<SnowSculptureBaseDevice*>& out = _keptCandidates;
    out.clear();
    for (const auto& base : snowSculptureBaseDevices)
        if (auto* b = base.Get(); b && b->IsActiveSnowSculpture() && b->HasFreeWatchPoint()) out.push_back(b);
    return out;
}

int SnowSculptureZoneMgr::GetNumOfFreeSnowSculptureBase() { return static_cast<int>(Candidates().size()); }

std::unique_ptr<std::vector<SnowSculptureBaseDevice*>> SnowSculptureZoneMgr::GetRandomFreeSnowSculptureBases(int num) {
    std::vector<SnowSculptureBaseDevice*>& candidates = Candidates();
    if (candidates.empty() || num < 1) return nullptr;
    // With 4 candidates and num 3, most is 3 and k is drawn from 1 to 3, as the upper bound is
    // exclusive.
    const int most = std::min(num, static_cast<int>(candidates.size()));
    const int k = eng::Random::Range(1, most + 1);
    // A partial shuffle: step i swaps a random entry from i onwards into place i, so the first k
    // entries are distinct bases. Entries before i are never drawn again.
    for (int i = 0; i < k; ++i)
        std::swap(candidates[static_cast<size_t>(i)],
                  candidates[static_cast<size_t>(eng::Random::Range(i, static_cast<int>(candidates.size())))]);
    // Copies the picks out, so the caller's list survives the next refill of the kept one.
    return std::make_unique<std::vector<SnowSculptureBaseDevice*>>(candidates.begin(),
                                                                   candidates.begin() + static_cast<std::ptrdiff_t>(k));
}

SnowSculptureBaseDevice* SnowSculptureZoneMgr::GetOneRandomFreeSnowSculptureBase() {
    const std::vector<SnowSculptureBaseDevice*>& candidates = Candidates();
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
}

SnowSculptureBaseDevice* SnowSculptureZoneMgr::GetSnowSculptureBaseById(int id) const {
    for (const auto& base : snowSculptureBaseDevices)
        if (auto* b = base.Get(); b && static_cast<int>(b->snowSculptureBaseId) == id) return b;
    return nullptr;
}

// Deals sculptures in list order to unlocked bases only; a locked base uses up none. With {7, 3}
// on show and the second of three bases locked, the first gets 7, the second -1 and the third 3.
// Without a list, every base gets -1.
void SnowSculptureZoneMgr::UpdateShowSculptures() {
    const std::optional<std::vector<int>> shown = SnowSculptureDataHandler::Instance().GetShowOutSnowSculptureIdList();
    size_t next = 0;
    for (const auto& base : snowSculptureBaseDevices) {
        SnowSculptureBaseDevice* b = base.Get();
        if (!b) continue;
        int id = -1;
        if (DeviceDataHandler::Instance().IsDeviceUnlock(b->snowSculptureBaseId) && shown && next < shown->size())
            id = (*shown)[next++];
        b->UpdateSnowSculpture(id);
    }
}

void SnowSculptureZoneMgr::OnGuestRemove(Guest* guest) {
    if (_queue) _queue->DropGuest(guest);
}

}  // namespace game
