/*
 * Runs admission to the kiddie area and the tube run. Guests join a line through the TryEnter
 * methods, and two one-second timers created in Init let the idle head of each line in while the
 * area's count is below its limit. The counts are changed through the Add and Remove methods, not
 * by the timers. A guest removed from the park is also taken out of the lines.
 */
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"

#include "engine/core/Delegate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/park/zones/playsnow/RockingHorseDevice.h"
#include "game/park/zones/playsnow/SkiRingDevice.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

// An unassigned point gives the zero vector, so callers get a position in either case.
eng::Vector3 PlaySnowZoneMgr::Pos(const eng::Ref<eng::GameObject>& point) {
    return point.Get() ? point->transform().position() : eng::Vector3{};
}

void PlaySnowZoneMgr::Awake() {
    ZoneInstance<PlaySnowZoneMgr>::Awake();
    EventMgr::Instance().guestRemove.AddListener(eng::Delegate<Guest*>::Method(this, &PlaySnowZoneMgr::OnGuestRemove));
}

void PlaySnowZoneMgr::OnDestroy() {
    EventMgr::Instance().guestRemove.RemoveListener(
        eng::Delegate<Guest*>::Method(this, &PlaySnowZoneMgr::OnGuestRemove));
    // Either timer is null if Init did not run or found no TimeMgr.
    for (const auto& timer : {_easyPlayQueueTimer, _skiRingQueueTimer})
        if (timer) timer->Stop();
    ZoneInstance<PlaySnowZoneMgr>::OnDestroy();
}

void PlaySnowZoneMgr::Init() {
    for (const auto& horse : rockingHorses)
        if (auto* h = horse.Get()) h->Init();
    // Room for every horse up front, so that picks do not have to grow the list.
    _keptFreeHorses.reserve(rockingHorses.size());
    if (!ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::PlaySnowZone)) LoadNotUnlockZone();
    if (auto* tubes = skiRing.Get()) tubes->Init();
    _easyPlayZoneQueue = std::make_unique<EasyPlayZoneQueue>();
    _easyPlayZoneQueue->Init(easyPlayZoneQueuePointContainer.Get(), 0, "EasyPlay");
    _skiRingQueue = std::make_unique<SkiRingQueue>();
    _skiRingQueue->Init(skiRingQueuePointContainer.Get(), 0, "SkiRing");
    // Both queues exist before the timers start, because the callbacks use them without a null
    // check. Without a TimeMgr guests can still line up, but no timer lets them in.
    if (!TimeMgr::instance) return;
    eng::Ref<PlaySnowZoneMgr> self(this);
    _easyPlayQueueTimer = TimeMgr::instance->IntervalByTimer(1, [self] {
        if (auto* zone = self.Get())
            zone->_easyPlayZoneQueue->ReleaseGuestIfNotFull(zone->_curEasyPlayZoneGuestNum,
                                                            zone->GetMaxEasyPlayZoneGuestNum(),
                                                            zone->GetEasyPlayZoneEnterInsidePoint());
    });
    _skiRingQueueTimer = TimeMgr::instance->IntervalByTimer(1, [self] {
        if (auto* zone = self.Get())
            zone->_skiRingQueue->ReleaseGuestIfNotFull(zone->_curSkiRingGuestNum, zone->GetMaxSkiRingGuestNum(),
                                                       zone->GetSkiRingZoneEnterInsidePoint());
    });
}

bool PlaySnowZoneMgr::TryEnterEasyPlayZoneQueue(IEasyPlayGuest* guest) {
    return _easyPlayZoneQueue && _easyPlayZoneQueue->TryReceiveGuest(guest);
}

bool PlaySnowZoneMgr::TryEnterSkiRingQueue(IEasyPlayGuest* guest) {
    return _skiRingQueue && _skiRingQueue->TryReceiveGuest(guest);
}

// One place per unlocked horse, counted anew on each call, so an unlock raises the limit by the
// next tick. With 3 unlocked and 2 guests inside, one more may enter; with none unlocked, nobody
// does.
int PlaySnowZoneMgr::GetMaxEasyPlayZoneGuestNum() const {
    int unlocked = 0;
    for (const auto& horse : rockingHorses)
        if (auto* h = horse.Get(); h && h->IsUnlocked()) ++unlocked;
    return unlocked;
}

int PlaySnowZoneMgr::GetMaxSkiRingGuestNum() const { return GameConfig::maxSkiRingNum; }

IEasyPlayZoneDevice* PlaySnowZoneMgr::TryRandomGetOneNotFullEasyZoneDevice() {
    std::vector<IEasyPlayZoneDevice*>& free = _keptFreeHorses;
    free.clear();
    for (const auto& horse : rockingHorses)
        if (auto* h = horse.Get(); h && h->IsUnlocked() && !h->IsFull()) free.push_back(h);
    // Null tells the caller that every horse is locked or taken; it also keeps the random pick
    // away from an empty list.
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(free.size())))];
}

SkiRing* PlaySnowZoneMgr::TryRandomGetOneEmptySkiRing() {
    return skiRing.Get() ? skiRing->GetOneRandomEmptySkiRing() : nullptr;
}

// The removed guest may stand in either line or in neither, so both are asked; a queue that does
// not find it changes nothing.
void PlaySnowZoneMgr::OnGuestRemove(Guest* guest) {
    if (_easyPlayZoneQueue) _easyPlayZoneQueue->DropGuest(guest);
    if (_skiRingQueue) _skiRingQueue->DropGuest(guest);
}

}  // namespace game
