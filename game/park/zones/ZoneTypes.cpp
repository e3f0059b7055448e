/*
 * Enters the component classes of the entrance road, the changing rooms, the lease and ticket
 * zones and the store-coin displays in the engine's type registry. Each is paired with a string
 * equal to its class name. The function holds no state, and no call depends on another's result.
 */
#include "game/park/zones/ZoneTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/park/framework/DeviceMgr.h"
#include "game/park/zones/GuestNumInParkDisplay.h"
#include "game/park/zones/LeaveParkMgr.h"
#include "game/park/zones/ServiceZoneMgrs.h"
#include "game/park/zones/dressing/DressingEnterZoneMgr.h"
#include "game/park/zones/dressing/DressingLeaveZoneMgr.h"
#include "game/park/zones/dressing/LockerRoom.h"
#include "game/park/zones/lease/LeaseZoneFrontDesk.h"
#include "game/park/zones/lease/LeaseZoneMgr.h"
#include "game/park/zones/storecoin/DeviceStoreCoinPropertyHandler.h"
#include "game/park/zones/storecoin/SceneProgressBubble.h"
#include "game/park/zones/ticket/GuestWaitingBuffer.h"
#include "game/park/zones/ticket/TicketZoneGateMachine.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"

namespace game {

void RegisterZoneTypes() {
    // The one class here that comes from the zone framework rather than from a zone folder.
    eng::TypeRegistry::Register<DeviceMgr>("DeviceMgr");
    eng::TypeRegistry::Register<TicketZoneMgr>("TicketZoneMgr");
    eng::TypeRegistry::Register<TicketZoneGateMachine>("TicketZoneGateMachine");
    eng::TypeRegistry::Register<GuestWaitingBuffer>("GuestWaitingBuffer");
    eng::TypeRegistry::Register<LeaseZoneMgr>("LeaseZoneMgr");
    eng::TypeRegistry::Register<LeaseZoneFrontDesk>("LeaseZoneFrontDesk");
    eng::TypeRegistry::Register<LockerRoom>("LockerRoom");
    eng::TypeRegistry::Register<DressingEnterZoneMgr>("DressingEnterZoneMgr");
    eng::TypeRegistry::Register<DressingLeaveZoneMgr>("DressingLeaveZoneMgr");
    eng::TypeRegistry::Register<LeaveParkMgr>("LeaveParkMgr");
    eng::TypeRegistry::Register<GuestNumInParkDisplay>("GuestNumInParkDisplay");
    eng::TypeRegistry::Register<SceneProgressBubble>("SceneProgressBubble");
    eng::TypeRegistry::Register<DeviceStoreCoinPropertyHandler>("DeviceStoreCoinPropertyHandler");
    // PlayZoneMgr reaches this code through ServiceZoneMgrs.h, which includes its header. Its
    // registration is here and not among the service devices, so it needs no second entry there.
    eng::TypeRegistry::Register<PlayZoneMgr>("PlayZoneMgr");
}

}  // namespace game
