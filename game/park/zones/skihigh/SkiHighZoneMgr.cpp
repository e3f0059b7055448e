/*
 * Runs the advanced slope's zone: it owns the queue, starts the cable car and settles the visits
 * of skiers. Guests join through TryEnterSkiLowZoneQueue, and seats at the bottom take them out by
 * reaching _queueMgr through the zone's instance. When a guest is removed, OnGuestRemove clears it
 * from both the queue and the seats.
 */
#include "game/park/zones/skihigh/SkiHighZoneMgr.h"

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/Guest.h"
#include "game/park/zones/StoredVisit.h"
#include "game/park/zones/skihigh/ISkiHighGuest.h"
#include "game/park/zones/skihigh/SkiHighZoneCableCar.h"
#include "game/park/zones/skilow/ISkiRunGuest.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

void SkiHighZoneMgr::Awake() {
    ZoneInstance<SkiHighZoneMgr>::Awake();
    EventMgr::Instance().guestRemove.AddListener(eng::Delegate<Guest*>::Method(this, &SkiHighZoneMgr::OnGuestRemove));
}

void SkiHighZoneMgr::OnDestroy() {
    EventMgr::Instance().guestRemove.RemoveListener(
        eng::Delegate<Guest*>::Method(this, &SkiHighZoneMgr::OnGuestRemove));
    ZoneInstance<SkiHighZoneMgr>::OnDestroy();
}

void SkiHighZoneMgr::OnGuestRemove(Guest* guest) {
    if (_queueMgr)
        if (ILineUp* walker = _queueMgr->_lineUpMgr.FindByGuest(guest)) _queueMgr->_lineUpMgr.DropPeople(walker);
    SkiHighZoneCableCar* car = cableCar.Get();
    if (!car) return;
    // DropGuest only sets slots to null and the array has a fixed size, so it can be called while
    // looping over the riders.
    for (const auto& seat : car->seatList)
        if (auto* s = seat.Get())
            for (ISkiHighGuest* rider : s->sittingGuest)
                if (rider && rider->GetGuest() == guest) s->DropGuest(rider);
}

void SkiHighZoneMgr::Init() {
    // The queue is built before the cable car starts, because a seat that reaches the bottom
    // without one leaves empty.
    _queueMgr = std::make_unique<SkiHighZoneQueue>();
    _queueMgr->Init(queuePointContainer.Get());
    if (auto* car = cableCar.Get()) car->Init();
    if (auto* f = flags.Get()) f->PlayEffect();
    if (!ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::SkiHighZone)) {
        // The cable car keeps running in view under the cover.
        eng::GameObject* container = ZoneSceneObjContainer.Get();
        LoadNotUnlockZone();
        if (container) container->SetActive(true);
    }
    if (auto* bubble = storeCoinPropertyHandler.Get()) bubble->Init(this, parkObjIdEnum::BuildingSkiHigh);
}

eng::Vector3 SkiHighZoneMgr::GetQueueEnterPoint() const {
    // Without a queue point the result is the origin.
    return queueEnterPoint.Get() ? queueEnterPoint->transform().position() : eng::Vector3{};
}

bool SkiHighZoneMgr::TryEnterSkiLowZoneQueue(ISkiHighGuest* guest) {
    // Returns false before Init has built the queue, as well as when the queue does not take the
    // guest.
    return _queueMgr && _queueMgr->TryReceiveGuest(guest);
}

void SkiHighZoneMgr::StartSki(ISkiRunGuest* skier) {
    // A null skier is passed on as a null guest; the settlement is still called.
    SettleStoredVisit(parkObjIdEnum::BuildingSkiHigh, skier ? skier->GetGuest() : nullptr, interactCompleteEvent, true);
}

}  // namespace game
