#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/park/framework/ZoneMgrBase.h"

namespace game {

class FoodZoneBarTable;
class FoodZoneShop;
class FoodZoneTable;
class PathFindingNode;

// The food court: four shops, the bar table and six tables, as the guests' food behaviour uses them.
class FoodZoneMgr : public ZoneInstance<FoodZoneMgr> {
public:
    std::vector<eng::Ref<FoodZoneShop>> foodShops;
    std::vector<eng::Ref<FoodZoneTable>> tables;
    eng::Ref<FoodZoneBarTable> barTable;

    void Init();
    FoodZoneShop* GetShopById(parkObjIdEnum shopId) const;
    // A random unlocked shop; null when none is.
    FoodZoneShop* GetRandomFreeShop() const;
    PathFindingNode* GetBarTableInteractPoint() const;
    // A random unlocked table with a free chair; null when none has one.
    FoodZoneTable* GetRandomFreeTable() const;

    template <class V>
    void Reflect(V& v) {
        ReflectBase(v);
        v("foodShops", foodShops);
        v("tables", tables);
        v("barTable", barTable);
    }
};

}  // namespace game
