/*
 * Enters the component classes of the service zones in the engine's type registry, each under a
 * string that repeats its class name. The function keeps no state and no call uses the result of
 * another. A new component class of these zones needs its header above and its own line below.
 */
#include "game/park/zones/ServiceDeviceTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/park/scene/BirdAndSnowMgr.h"
#include "game/park/zones/food/FoodZoneBarTable.h"
#include "game/park/zones/food/FoodZoneMgr.h"
#include "game/park/zones/food/FoodZoneShop.h"
#include "game/park/zones/food/FoodZoneTable.h"
#include "game/park/zones/food/FootZoneWaiter.h"
#include "game/park/zones/mailbox/DeviceMailBox.h"
#include "game/park/zones/mascot/DeviceMascot.h"
#include "game/park/zones/shopping/ShoppingCashier.h"
#include "game/park/zones/shopping/ShoppingShelvesDevice.h"
#include "game/park/zones/shopping/ShoppingShelvesUnit.h"
#include "game/park/zones/shopping/ShoppingWaiter.h"
#include "game/park/zones/shopping/ShoppingZoneMgr.h"
#include "game/park/zones/skieq/DeviceSkiEq.h"
#include "game/park/zones/vending/VendingMachine.h"
#include "game/park/zones/vending/VendingMachineMgr.h"

namespace game {

void RegisterServiceDeviceTypes() {
    eng::TypeRegistry::Register<DeviceMascot>("DeviceMascot");
    eng::TypeRegistry::Register<FoodZoneMgr>("FoodZoneMgr");
    eng::TypeRegistry::Register<FoodZoneShop>("FoodZoneShop");
    eng::TypeRegistry::Register<FoodZoneTable>("FoodZoneTable");
    eng::TypeRegistry::Register<FoodZoneBarTable>("FoodZoneBarTable");
    // The string follows the class name letter for letter, \"Foot\" included; renaming one without
    // the other would break the pairing that the rest of the list keeps.
    eng::TypeRegistry::Register<FootZoneWaiter>("FootZoneWaiter");
    eng::TypeRegistry::Register<ShoppingZoneMgr>("ShoppingZoneMgr");
    eng::TypeRegistry::Register<ShoppingShelvesDevice>("ShoppingShelvesDevice");
    eng::TypeRegistry::Register<ShoppingShelvesUnit>("ShoppingShelvesUnit");
    eng::TypeRegistry::Register<ShoppingCashier>("ShoppingCashier");
    eng::TypeRegistry::Register<ShoppingWaiter>("ShoppingWaiter");
    eng::TypeRegistry::Register<VendingMachineMgr>("VendingMachineMgr");
    eng::TypeRegistry::Register<VendingMachine>("VendingMachine");
    eng::TypeRegistry::Register<DeviceSkiEq>("DeviceSkiEq");
    eng::TypeRegistry::Register<DeviceMailBox>("DeviceMailBox");
    // This class comes from the park's scene folder rather than from a zone, but it is registered
    // along with the service devices.
    eng::TypeRegistry::Register<BirdAndSnowMgr>("BirdAndSnowMgr");
}

}  // namespace game
