/*
 * Starts the shop and tells guests which shelf spots are free and where to check out. A draw
 * collects the free spots of the units in the shared list _free, then moves random ones to the
 * caller's list. A drawn spot can be taken by another guest in the meantime, so the claim itself
 * happens on the spot.
 */
#include "game/park/zones/shopping/ShoppingZoneMgr.h"

#include "game/core/util/RandomUtil.h"
#include "game/park/zones/shopping/ShoppingCashier.h"
#include "game/park/zones/shopping/ShoppingShelvesDevice.h"
#include "game/park/zones/shopping/ShoppingShelvesUnit.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

void ShoppingZoneMgr::Init() {
    zoneType = GuestBehaviorEnum::Shopping;
    if (auto* c = cashier.Get()) c->Init();
    if (auto* device = shoppingShelvesDeviceMgr.Get()) device->InitShelves();
    if (!ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::ShoppingZone)) LoadNotUnlockZone();
    size_t spots = 0;
    for (const auto& unit : shelves)
        if (const ShoppingShelvesUnit* u = unit.Get()) spots += u->NodeDatas.size();
    // Counts the spots of closed units too, so units opened later do not make the list grow.
    _free.reserve(spots);
}

std::vector<ShoppingNodeData*> ShoppingZoneMgr::GetTargetNumFreeShelves(int num) const {
    std::vector<ShoppingNodeData*> drawn;
    GetTargetNumFreeShelves(num, drawn);
    return drawn;
}

void ShoppingZoneMgr::GetTargetNumFreeShelves(int num, std::vector<ShoppingNodeData*>& drawn) const {
    drawn.clear();
    _free.clear();
    for (const auto& unit : shelves)
        if (ShoppingShelvesUnit* u = unit.Get()) u->GetIsFreeNodeDatas(_free);
    // Stops early when the free spots run out: asking for 3 with 2 free yields 2, and a num of
    // zero or less yields none.
    while (static_cast<int>(drawn.size()) < num && !_free.empty()) {
        const size_t i = static_cast<size_t>(RandomUtil::GetRandomIndexInList(_free));
        drawn.push_back(_free[i]);
        // Removing the entry prevents repeats: from A, B, C with i = 1, B is drawn and the next
        // pick is between A and C.
        _free.erase(_free.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

PathFindingNode* ShoppingZoneMgr::GetCheckOutPosNode() const {
    const ShoppingCashier* c = cashier.Get();
    // An empty list has no index to draw, so it has to be caught before the random pick.
    if (!c || c->handlePosPoints.empty()) return nullptr;
    return c->handlePosPoints[static_cast<size_t>(RandomUtil::GetRandomIndexInList(c->handlePosPoints))].Get();
}

std::shared_ptr<GuestHandleWithPosResult> ShoppingZoneMgr::TryCheckOut(Guest* guest) const {
    ShoppingCashier* c = cashier.Get();
    return c ? c->TryCheckOut(guest) : nullptr;
}

}  // namespace game
