/*
 * Takes the guest round a random choice of unlocked shops. Enter draws the list, then
 * MoveToFoodMachineAndPlay and StartPlay alternate, one shop per turn, with curShopIndex marking
 * the place in the list. When the list runs out, or a shop cannot be found, control passes to step
 * 2.
 */
#include "game/guests/leisure/food/FoodZoneStep1.h"

#include <array>

#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/leisure/food/GuestFoodZoneBehaviourCtrl.h"
#include "game/park/zones/food/FoodZoneMgr.h"
#include "game/park/zones/food/FoodZoneShop.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/records/GuestHandleResult.h"

namespace game {

namespace {

constexpr std::array<parkObjIdEnum, 4> kShops{parkObjIdEnum::ChineseFoodShop, parkObjIdEnum::WestFoodShop,
                                              parkObjIdEnum::DrinkShop, parkObjIdEnum::DessertsShop};

}  // namespace

FoodZoneStep1::FoodZoneStep1(GuestFoodZoneBehaviourCtrl* ctrl) : GuestFoodZoneStepBase(ctrl) {
    // Room for all four shops, so UnlockedShops can refill the list without allocating.
    willGoToShops.reserve(kShops.size());
}

void FoodZoneStep1::UnlockedShops(std::vector<parkObjIdEnum>& open) {
    open.clear();
    for (parkObjIdEnum id : kShops)
        if (DeviceDataHandler::Instance().IsDeviceUnlock(id)) open.push_back(id);
}

void FoodZoneStep1::Enter() {
    SetRandomNumberOfFoodShop();
    MoveToFoodMachineAndPlay();
}

// Draws afresh on each entry and restarts the index. With three shops open the bounds passed are 1
// and 3, so at least one shop stays in the list.
void FoodZoneStep1::SetRandomNumberOfFoodShop() {
    UnlockedShops(willGoToShops);
    // With no shop open the guest goes straight on to the bar table and the tables.
    if (!willGoToShops.empty())
        RandomUtil::KeepRandomMore(willGoToShops, 1, static_cast<int>(willGoToShops.size()));
    curShopIndex = 0;
}

void FoodZoneStep1::MoveToFoodMachineAndPlay() {
    // Also true at once for an empty list. With two shops the index goes 0, 1, and at 2 the round
    // is over.
    if (curShopIndex >= static_cast<int>(willGoToShops.size())) {
        _behaviourCtrl->SwitchStep(2);
        return;
    }
    FoodZoneMgr* zone = FoodZoneMgr::instance;
    curShop = zone ? zone->GetShopById(willGoToShops[static_cast<size_t>(curShopIndex)]) : nullptr;
    // One missing shop ends the whole round; the shops after it in the list are skipped.
    if (!curShop) {
        LogUtil::LogWarn("餐饮店获取出错");
        _behaviourCtrl->SwitchStep(2);
        return;
    }
    _behaviourCtrl->Moment(GuestEmojiMoment::GoingEating);
    _behaviourCtrl->WalkToNode(zone, curShop->handlePosNode.Get(), [this] { StartPlay(); });
}

void FoodZoneStep1::StartPlay() {
    Guest* guest = _behaviourCtrl->guest();
    // The purchase is made on arrival, and its result is handed to UseFacility below.
    std::shared_ptr<GuestHandleResult> result = curShop->TryHandleBuying(guest);
    curShop->InteractWithGuest();
    guest->FaceToPos(curShop->transform().position());
    _behaviourCtrl->UseFacility(result, "put1", [this] {
        // Advanced only when the use ends, so curShop and the index stay on this shop until then.
        ++curShopIndex;
        MoveToFoodMachineAndPlay();
    });
}

void FoodZoneStep1::ResetForLife() {
    curShop = nullptr;
    willGoToShops.clear();
    curShopIndex = 0;
}

}  // namespace game
