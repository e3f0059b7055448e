/*
 * Keeps the list of guests in the park and its capacity up to date from events, and starts the
 * zones of the scene. Awake subscribes to guest entry, guest exit and property changes and
 * installs the economy's capacity source; OnDestroy undoes both. Init reads the capacity and then
 * starts the zones one after another. Entry and exit change the list before they raise
 * guestInParkNumChange, so a listener that counts the guests gets the new number.
 */
#include "game/park/zones/MainZoneMgr.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/features/events/BiddingZoneMgr.h"
#include "game/park/zones/MainZoneSources.h"
#include "game/park/zones/ServiceZoneMgrs.h"
#include "game/park/zones/dressing/DressingEnterZoneMgr.h"
#include "game/park/zones/dressing/DressingLeaveZoneMgr.h"
#include "game/park/zones/food/FoodZoneMgr.h"
#include "game/park/zones/lease/LeaseZoneMgr.h"
#include "game/park/zones/shopping/ShoppingZoneMgr.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"
#include "game/state/rules/EconomySources.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {
namespace {

// A zone the scene lacks is skipped with a warning; the others still start.
template <class T>
void InitZone(const char* name) {
    if (!T::instance) {
        LogUtil::LogWarn(std::string("zone start: no ") + name + " in the scene");
        return;
    }
    LogUtil::Log(std::string("zone start: ") + name);
    T::instance->Init();
}

}  // namespace

void MainZoneMgr::Awake() {
    SceneInstance<MainZoneMgr>::Awake();
    EventMgr& events = EventMgr::Instance();
    // These delegates are bound to this object, so OnDestroy has to remove the same three, or the
    // events would keep calling a destroyed manager.
    events.guestEnterPark.AddListener(eng::Delegate<Guest*>::Method(this, &MainZoneMgr::OnGuestEnterPark));
    events.guestLeavePark.AddListener(eng::Delegate<Guest*>::Method(this, &MainZoneMgr::OnGuestLeavePark));
    events.propertyChangeEvent.AddListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &MainZoneMgr::OnPropertyChange));
    EconomySources::Set(std::make_shared<MainZoneSources>());
}

void MainZoneMgr::OnDestroy() {
    EventMgr& events = EventMgr::Instance();
    events.guestEnterPark.RemoveListener(eng::Delegate<Guest*>::Method(this, &MainZoneMgr::OnGuestEnterPark));
    events.guestLeavePark.RemoveListener(eng::Delegate<Guest*>::Method(this, &MainZoneMgr::OnGuestLeavePark));
    events.propertyChangeEvent.RemoveListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &MainZoneMgr::OnPropertyChange));
    // Only the current instance clears the source; a manager that is destroyed after another has
    // taken its place leaves the installed source alone.
    if (instance == this) EconomySources::Set(nullptr);
    SceneInstance<MainZoneMgr>::OnDestroy();
}

void MainZoneMgr::Init() {
    UpdateParkGuestMaxNum();
    InitZone<TicketZoneMgr>("TicketZoneMgr");
    InitZone<LeaseZoneMgr>("LeaseZoneMgr");
    // Started by hand rather than through InitZone: setting zoneType is all this zone's own Init
    // does, and a scene without it gets no warning.
    if (DressingEnterZoneMgr::instance) {
        LogUtil::Log("zone start: DressingEnterZoneMgr");
        DressingEnterZoneMgr::instance->zoneType = GuestBehaviorEnum::DressingEnter;
    }
    InitZone<DressingLeaveZoneMgr>("DressingLeaveZoneMgr");
    InitZone<PlayZoneMgr>("PlayZoneMgr");
    InitZone<FoodZoneMgr>("FoodZoneMgr");
    InitZone<ShoppingZoneMgr>("ShoppingZoneMgr");
    InitZone<BiddingZoneMgr>("BiddingZoneMgr");
}

void MainZoneMgr::UpdateParkGuestMaxNum() {
    // Replaces the header's starting value of 10. GetGuestFullRate divides by this number, so it
    // has to stay above 0.
    parkMaxGuestNum = GamePropertyMgr::Instance().TryGetPropertyValue(parkObjIdEnum::None,
                                                                      PropertyIdEnum::PublicParkContainGuestNum, 1);
}

void MainZoneMgr::OnGuestEnterPark(Guest* guest) {
    guests.push_back(guest);
    EventMgr::Instance().guestInParkNumChange.Invoke();
}

void MainZoneMgr::OnGuestLeavePark(Guest* guest) {
    // A guest that is not in the list changes nothing here, though the event is still raised.
    if (auto it = std::find(guests.begin(), guests.end(), guest); it != guests.end()) guests.erase(it);
    EventMgr::Instance().guestInParkNumChange.Invoke();
}

void MainZoneMgr::OnPropertyChange(parkObjIdEnum, PropertyIdEnum propertyId) {
    if (propertyId == PropertyIdEnum::PublicParkContainGuestNum) UpdateParkGuestMaxNum();
}

}  // namespace game
