/*
 * Runs the arcade's machines for the zone: it sets up their devices, offers a random free machine
 * and frees places when guests are removed. Awake and OnDestroy pair the guest-removal listener,
 * so it is attached only while the manager lives.
 */
#include "game/park/zones/playzone/PlayZoneMgr.h"

#include "engine/core/Delegate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/events/EventMgr.h"
#include "game/park/zones/playzone/PlayZoneDeviceSingle.h"
#include "game/park/zones/playzone/PlayZoneMachineUnit.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

void PlayZoneMgr::Awake() {
    ZoneInstance<PlayZoneMgr>::Awake();
    EventMgr::Instance().guestRemove.AddListener(eng::Delegate<Guest*>::Method(this, &PlayZoneMgr::OnGuestRemove));
}

void PlayZoneMgr::OnDestroy() {
    // The delegate is rebuilt from the same object and method as in Awake, so the two must stay
    // matched for the removal to find it.
    EventMgr::Instance().guestRemove.RemoveListener(eng::Delegate<Guest*>::Method(this, &PlayZoneMgr::OnGuestRemove));
    ZoneInstance<PlayZoneMgr>::OnDestroy();
}

void PlayZoneMgr::Init() {
    for (const auto& device : playZoneDevices)
        if (auto* d = device.Get()) d->Init();
    if (!ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::PlayZone)) LoadNotUnlockZone();
    // The free list can never outgrow the machine list, so later picks need no new allocation.
    _keptFree.reserve(playZoneMachines.size());
}

// The choice reserves nothing; the machine becomes taken only when TryPlayingMachine is called on
// it.
PlayZoneMachineUnit* PlayZoneMgr::GetFreeMachine() {
    std::vector<PlayZoneMachineUnit*>& free = _keptFree;
    free.clear();
    for (const auto& machine : playZoneMachines)
        if (auto* m = machine.Get(); m && m->CanPlay()) free.push_back(m);
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(free.size())))];
}

eng::Vector3 PlayZoneMgr::GetStartPoint() const {
    PathFindingMgr* finder = pathFindingMgr.Get();
    PathFindingNode* start = finder ? finder->startNode.Get() : nullptr;
    return start ? start->transform().position() : eng::Vector3{};
}

// Every machine is asked, and those not held by this guest ignore the call.
void PlayZoneMgr::OnGuestRemove(Guest* guest) {
    for (const auto& machine : playZoneMachines)
        if (auto* m = machine.Get()) m->DropGuest(guest);
}

}  // namespace game
