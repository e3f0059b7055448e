/*
 * Ties each component and window class of the materials and orders to a text name in the type
 * registry. Register is a template on the class, which is why all their headers are gathered here
 * and no other code in the file is needed.
 */
#include "game/features/orders/OrdersTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/features/orders/MaterialGatherMgr.h"
#include "game/features/orders/OrderSystemMgr.h"
#include "game/features/orders/materials/FishAni.h"
#include "game/features/orders/materials/GatherMaterialArchitecture.h"
#include "game/features/orders/materials/GatherMaterialItem.h"
#include "game/features/orders/materials/GatherMaterialItemMgr.h"
#include "game/features/orders/materials/GatherMaterialPlaceItem.h"
#include "game/features/orders/materials/GatherMaterialPlaceMgr.h"
#include "game/features/orders/materials/GatherMaterialWindow.h"
#include "game/features/orders/materials/GatherMaterialWorkMotion.h"
#include "game/features/orders/materials/WarehouseItem.h"
#include "game/features/orders/materials/WarehouseParentItem.h"
#include "game/features/orders/materials/WarehouseWindow.h"
#include "game/features/orders/materials/WarehouseZone.h"
#include "game/features/orders/orders/GuestUpgradeWindow.h"
#include "game/features/orders/orders/OrderMaterialsItem.h"
#include "game/features/orders/orders/OrderSystemItem.h"
#include "game/features/orders/orders/OrderSystemItemParent.h"
#include "game/features/orders/orders/OrderSystemParticulars.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/features/orders/orders/OrderSystemZone.h"
#include "game/features/orders/orders/Postman.h"

namespace game {

// Each name is spelled exactly like its class, but the compiler does not compare the two. After
// renaming a class, decide on the string separately: anything that looks the type up by the old
// name depends on it. A new component needs both its header above and a line here.
void RegisterOrdersTypes() {
    using eng::TypeRegistry;
    // The two managers are registered like ordinary components; registering only makes the type
    // known, and their work begins when Init is called.
    TypeRegistry::Register<MaterialGatherMgr>("MaterialGatherMgr");
    TypeRegistry::Register<OrderSystemMgr>("OrderSystemMgr");
    // MaterialGatherMgr holds Refs to this type in a reflected list, so the manager and its sites
    // both need their entries.
    TypeRegistry::Register<GatherMaterialArchitecture>("GatherMaterialArchitecture");
    TypeRegistry::Register<GatherMaterialWorkMotion>("GatherMaterialWorkMotion");
    TypeRegistry::Register<FishAni>("FishAni");
    TypeRegistry::Register<GatherMaterialWindow>("GatherMaterialWindow");
    TypeRegistry::Register<GatherMaterialItemMgr>("GatherMaterialItemMgr");
    TypeRegistry::Register<GatherMaterialItem>("GatherMaterialItem");
    TypeRegistry::Register<GatherMaterialPlaceMgr>("GatherMaterialPlaceMgr");
    TypeRegistry::Register<GatherMaterialPlaceItem>("GatherMaterialPlaceItem");
    TypeRegistry::Register<WarehouseZone>("WarehouseZone");
    TypeRegistry::Register<WarehouseWindow>("WarehouseWindow");
    TypeRegistry::Register<WarehouseParentItem>("WarehouseParentItem");
    TypeRegistry::Register<WarehouseItem>("WarehouseItem");
    // OrderSystemMgr reaches this zone through its static instance and tests it for null, so a
    // scene without the zone is tolerated there.
    TypeRegistry::Register<OrderSystemZone>("OrderSystemZone");
    TypeRegistry::Register<Postman>("Postman");
    TypeRegistry::Register<OrderSystemWindow>("OrderSystemWindow");
    TypeRegistry::Register<OrderSystemItemParent>("OrderSystemItemParent");
    TypeRegistry::Register<OrderSystemItem>("OrderSystemItem");
    TypeRegistry::Register<OrderMaterialsItem>("OrderMaterialsItem");
    TypeRegistry::Register<OrderSystemParticulars>("OrderSystemParticulars");
    TypeRegistry::Register<GuestUpgradeWindow>("GuestUpgradeWindow");
}

}  // namespace game
