/*
 * Starts the shops, tables and bar of the food court and picks among them for the guests. Init
 * brings up each device that the scene has, then applies the locked state of the zone if it is not
 * unlocked. The random getters only choose: they reserve nothing, so the caller still has to buy
 * or sit.
 */
#include "game/park/zones/food/FoodZoneMgr.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "game/park/zones/food/FoodZoneBarTable.h"
#include "game/park/zones/food/FoodZoneShop.h"
#include "game/park/zones/food/FoodZoneTable.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {
namespace {

// One of the items that pass `wanted`, uniform, drawn as from a list of them (no list is made); null when none
// passes.
template <class T, class Wanted>
T* RandomWhere(const std::vector<eng::Ref<T>>& items, Wanted wanted) {
    // The items are tested twice, here and in the loop below, so `wanted` must give the same
    // answers both times.
    const auto count = std::count_if(items.begin(), items.end(), wanted);
    if (count == 0) return nullptr;
    int pick = eng::Random::Range(0, static_cast<int>(count));
    // The pick counts down on passing items only. If items 1, 3 and 4 pass, the count is 3, and a
    // pick of 1 skips item 1 and returns item 3.
    for (const auto& item : items)
        if (wanted(item) && pick-- == 0) return item.Get();
    return nullptr;
}

}  // namespace

void FoodZoneMgr::Init() {
    zoneType = GuestBehaviorEnum::Food;
    for (const auto& shop : foodShops)
        if (shop) shop->InitShop();
    for (const auto& table : tables)
        if (table) table->InitTable();
    if (barTable) barTable->InitBarTable();
    // Comes last, after the devices have been initialised.
    if (!ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::FoodZone)) LoadNotUnlockZone();
}

FoodZoneShop* FoodZoneMgr::GetShopById(parkObjIdEnum shopId) const {
    for (const auto& shop : foodShops)
        if (shop && shop->shopDeviceId == shopId) return shop.Get();
    return nullptr;
}

FoodZoneShop* FoodZoneMgr::GetRandomFreeShop() const {
    return RandomWhere(foodShops, [](const eng::Ref<FoodZoneShop>& shop) { return shop && shop->CanBuy(); });
}

PathFindingNode* FoodZoneMgr::GetBarTableInteractPoint() const {
    return barTable ? barTable->GetInteractPoint() : nullptr;
}

FoodZoneTable* FoodZoneMgr::GetRandomFreeTable() const {
    return RandomWhere(tables, [](const eng::Ref<FoodZoneTable>& table) {
        return table && table->GetFreeChair() && table->isUnlocked;
    });
}

}  // namespace game
