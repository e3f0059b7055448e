#include "game/park/zones/food/FoodZoneMgr.h"

#include "game/core/util/RandomUtil.h"
#include "game/park/zones/food/FoodZoneBarTable.h"
#include "game/park/zones/food/FoodZoneShop.h"
#include "game/park/zones/food/FoodZoneTable.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {
namespace {

template <class T>
T* RandomOf(const std::vector<T*>& list) {
    return list.empty() ? nullptr : list[static_cast<size_t>(RandomUtil::GetRandomIndexInList(list))];
}

}  // namespace

void FoodZoneMgr::Init() {
    zoneType = GuestBehaviorEnum::Food;
    for (const auto& shop : foodShops)
        if (shop) shop->InitShop();
    for (const auto& table : tables)
        if (table) table->InitTable();
    if (barTable) barTable->InitBarTable();
    if (!ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::FoodZone)) LoadNotUnlockZone();
}

FoodZoneShop* FoodZoneMgr::GetShopById(parkObjIdEnum shopId) const {
    for (const auto& shop : foodShops)
        if (shop && shop->shopDeviceId == shopId) return shop.Get();
    return nullptr;
}

FoodZoneShop* FoodZoneMgr::GetRandomFreeShop() const {
    std::vector<FoodZoneShop*> open;
    for (const auto& shop : foodShops)
        if (shop && shop->CanBuy()) open.push_back(shop.Get());
    return RandomOf(open);
}

PathFindingNode* FoodZoneMgr::GetBarTableInteractPoint() const {
    return barTable ? barTable->GetInteractPoint() : nullptr;
}

FoodZoneTable* FoodZoneMgr::GetRandomFreeTable() const {
    std::vector<FoodZoneTable*> free;
    for (const auto& table : tables)
        if (table && table->GetFreeChair() && table->isUnlocked) free.push_back(table.Get());
    return RandomOf(free);
}

}  // namespace game
