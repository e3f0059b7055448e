/*
 * Turns finished services into coins. A price is read from the property registry, scaled by the
 * guest's and the park's rates, and then either paid at once through ItemDataHandler or added to
 * the object's store in GamePlayDataHandler. Stored coins leave out the park rate, which
 * CollectStoreCoin applies when it empties the store. The remaining methods report on the stores,
 * pay the ad reward and compare the ticket price before and after a change.
 */
#include "game/state/rules/GamePlaySettlement.h"

#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/core/util/DateUtil.h"
#include "game/state/rules/DeviceRules.h"
#include "game/state/rules/GamePropertyMgr.h"
#include "game/state/rules/GuestProfitRules.h"
#include "game/state/rules/ParkProfitCalculateHelper.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/state/rules/ResidentAdDataHandler.h"

namespace game {

namespace {

// Reads through the BigNumber overload, so a missing item and a value of 0 both come out as zero
// and the service then yields nothing.
BigNumber Value(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) {
    return GamePropertyMgr::Instance().TryGetPropertyValue(parkObjId, propertyId, BigNumber::ZERO);
}

void GainCoins(const BigNumber& coins) {
    ItemDataHandler::Instance().GainItem(BigNumItemData::GetCoin(coins));
}

// The price of one stored visit at each of the three store buildings.
PropertyIdEnum StoreBuildingPrice(parkObjIdEnum id) {
    switch (id) {
        case parkObjIdEnum::BuildingSkiLowBelt:
            return PropertyIdEnum::BeltGuestUnitPrice;
        case parkObjIdEnum::BuildingSkiHigh:
            return PropertyIdEnum::CableGuestUnitPrice;
        case parkObjIdEnum::BuildingSnowSculpture:
            return PropertyIdEnum::SnowSculptureTickedPrice;
        default:
            return PropertyIdEnum::None;
    }
}

// Has to cover the same three buildings as StoreBuildingPrice: one with a price but no cap here
// would get a cap of zero.
PropertyIdEnum StoreBuildingCap(parkObjIdEnum id) {
    switch (id) {
        case parkObjIdEnum::BuildingSkiLowBelt:
            return PropertyIdEnum::BeltGuestMaxStoreCoin;
        case parkObjIdEnum::BuildingSkiHigh:
            return PropertyIdEnum::CableMaxStoreCoin;
        case parkObjIdEnum::BuildingSnowSculpture:
            return PropertyIdEnum::SnowSculptureStoreCoin;
        default:
            return PropertyIdEnum::None;
    }
}

}  // namespace

// The park rate scales the guest multiplier but not the extra rate. With price 100, extra rate
// 0.2, guest multiplier 1.5 and park rate 2, the factor is 0.2 + 2 x 1.5 = 3.2 and the payment is
// 320.
BigNumber GamePlaySettlement::PaidValue(const BigNumber& price, int guestId, int parkObjId) {
    float multiple =
        GuestProfitRules::GuestExtraProfitRate(guestId) +
        ParkProfitCalculateHelper::GetCurProfitRate() * GuestProfitRules::GetGuestCurProfit(guestId, parkObjId);
    return price * BigNumber(multiple);
}

// Leaves the park rate out because CollectStoreCoin multiplies by it later; including it here
// would apply it twice. The same guest as in the PaidValue example stores 100 x (0.2 + 1.5) = 170,
// which a collection at rate 2 turns into 340.
BigNumber GamePlaySettlement::StoredValue(const BigNumber& price, int guestId, int parkObjId) {
    float multiple =
        GuestProfitRules::GuestExtraProfitRate(guestId) + GuestProfitRules::GetGuestCurProfit(guestId, parkObjId);
    return price * BigNumber(multiple);
}

BigNumber GamePlaySettlement::Pay(const BigNumber& price, int guestId, int parkObjId) {
    BigNumber paid = PaidValue(price, guestId, parkObjId);
    GainCoins(paid);
    return paid;
}

BigNumber GamePlaySettlement::TicketPrice() {
    return Value(parkObjIdEnum::None, PropertyIdEnum::PublicTicketPrice);
}

BigNumber GamePlaySettlement::BuyTicketCompleteAndSettle(int guestId) {
    return Pay(TicketPrice(), guestId, static_cast<int>(parkObjIdEnum::BuildingTicket));
}

BigNumber GamePlaySettlement::LeaseCompleteAndSettle(int guestId) {
    return Pay(Value(parkObjIdEnum::None, PropertyIdEnum::PublicLeasePrice), guestId,
               static_cast<int>(parkObjIdEnum::BuildingLease));
}

BigNumber GamePlaySettlement::UseCableCarCompleteAndSettle(int guestId) {
    return Pay(Value(parkObjIdEnum::DeviceCableCar, PropertyIdEnum::SellPrice), guestId,
               static_cast<int>(parkObjIdEnum::DeviceCableCar));
}

// At a store object the stored amount and the returned one differ: the store takes the value
// without the park rate, while the caller gets the PaidValue figure although no coins have been
// paid yet.
BigNumber GamePlaySettlement::DeviceUseComplete(parkObjIdEnum deviceId, int guestId) {
    int id = static_cast<int>(deviceId);
    if (deviceId == parkObjIdEnum::None) {
        LogUtil::LogErr("DeviceUseComplete error:" + std::to_string(id));
        return BigNumber::ZERO;
    }
    BigNumber price = DeviceRules::GetDeviceSettleCoin(deviceId);
    if (!CommonClassExtension::ShouldStoreCoin(id)) return Pay(price, guestId, id);
    StoreCoin(id, StoredValue(price, guestId, id));
    return PaidValue(price, guestId, id);
}

// An object that does not store coins returns zero silently, since nothing is paid directly on
// this path. A store object without an entry in StoreBuildingPrice also returns zero, but with a
// warning.
BigNumber GamePlaySettlement::SkiAndSettle(parkObjIdEnum parkObjId, int guestId) {
    int id = static_cast<int>(parkObjId);
    if (!CommonClassExtension::ShouldStoreCoin(id)) return BigNumber::ZERO;
    PropertyIdEnum priceProperty = StoreBuildingPrice(parkObjId);
    if (priceProperty == PropertyIdEnum::None) {
        LogUtil::LogWarn("SkiCompleteAndSettle error, parkObjId store coin un handle :" + std::to_string(id));
        return BigNumber::ZERO;
    }
    BigNumber stored = StoredValue(Value(parkObjId, priceProperty), guestId, id);
    StoreCoin(id, stored);
    return stored;
}

// The cap is tested before the addition and the amount is not clipped. With a cap of 100, a store
// at exactly 100 still accepts 30 and ends at 130; from then on further amounts are dropped until
// a collection.
void GamePlaySettlement::StoreCoin(int id, const BigNumber& num) {
    StoreCoinStorage& store = GamePlayDataHandler::Instance().GetStoreCoinStorage(id);
    if (store.storeNum <= GetMaxStorageCoinNum(static_cast<parkObjIdEnum>(id))) store.storeNum = store.storeNum + num;
}

// Devices share one cap property, while the store buildings each have their own. Any other object
// gets zero.
BigNumber GamePlaySettlement::GetMaxStorageCoinNum(parkObjIdEnum parkObjId) {
    if (CommonClassExtension::IsDevice(static_cast<int>(parkObjId)))
        return Value(parkObjId, PropertyIdEnum::MaxStoreCoin);
    PropertyIdEnum cap = StoreBuildingCap(parkObjId);
    return cap == PropertyIdEnum::None ? BigNumber::ZERO : Value(parkObjId, cap);
}

BigNumber GamePlaySettlement::GetStoreCoinNumById(int id) {
    return GamePlayDataHandler::Instance().GetStoreCoinStorage(id).storeNum;
}

// The strict comparison is the exact opposite of the test in StoreCoin, so a store counts as full
// precisely when it refuses more coins. Keep the two in step.
bool GamePlaySettlement::IsStoreCoinFull(parkObjIdEnum parkObjId) {
    return GetStoreCoinNumById(static_cast<int>(parkObjId)) > GetMaxStorageCoinNum(parkObjId);
}

bool GamePlaySettlement::HasMoneyToCollect(parkObjIdEnum parkObjId) {
    return GetStoreCoinNumById(static_cast<int>(parkObjId)) > BigNumber::ZERO;
}

// The zero check guards the division. A store of 130 with a cap of 100 gives 1.3, so a progress
// bar has to clamp the result itself.
float GamePlaySettlement::GetStoreCoinFillRate(parkObjIdEnum parkObjId) {
    BigNumber cap = GetMaxStorageCoinNum(parkObjId);
    if (cap == BigNumber::ZERO) return 0;
    return (GetStoreCoinNumById(static_cast<int>(parkObjId)) / cap).GetFloatValue();
}

// Uses the park rate at the moment of collection, not the one in force when the guests were
// served. An empty store pays zero and still saves.
BigNumber GamePlaySettlement::CollectStoreCoin(parkObjIdEnum deviceId) {
    StoreCoinStorage& store = GamePlayDataHandler::Instance().GetStoreCoinStorage(static_cast<int>(deviceId));
    BigNumber paid = store.storeNum * BigNumber(ParkProfitCalculateHelper::GetCurProfitRate());
    GainCoins(paid);
    // The entry is looked up again, so the write does not depend on a reference taken before the
    // coins were granted. Clearing must come before the save, or the saved state would hold both
    // the paid coins and the full store.
    GamePlayDataHandler::Instance().GetStoreCoinStorage(static_cast<int>(deviceId)).storeNum = BigNumber::ZERO;
    MainDataHandler::SaveLocalData();
    return paid;
}

// For display: it includes neither the guest multiplier nor the park rate, so it is not the factor
// PaidValue uses.
float GamePlaySettlement::GetProfitAdditionForShow(int guestId) {
    return GuestProfitRules::GuestExtraProfitRate(guestId) + ResidentAdDataHandler::Instance().GetProfitTimes();
}

// Reads the praise multiplier alone, whereas payments and collections use
// ParkProfitCalculateHelper::GetCurProfitRate.
float GamePlaySettlement::GetCurParkTotalProfitRate() {
    return PraiseDataHandler::Instance().GetCurPraiseValueParkProfitTimes();
}

BigNumber GamePlaySettlement::GetWatchAdGetCoin() {
    return BigNumber(DateUtil::GetDayOfYear() * 1000);
}

// The reward is worked out again on completion, so the day on which the ad ends decides it; day 32
// pays 32000.
void GamePlaySettlement::WatchGetCoinAdComplete() {
    GainCoins(GetWatchAdGetCoin());
}

void GamePlaySettlement::GainCoin(const BigNumItemData& itemData, int /*gameModuleEnum*/) {
    ItemDataHandler::Instance().GainItem(itemData);
}

// Call before the change that raises the price. The current price is recomputed on each read, so
// recording afterwards would make the last and current prices equal.
void GamePlaySettlement::RecordTicketPrice() {
    GamePlayDataHandler::Instance().ticketPriceCache = TicketPrice();
}

void GamePlaySettlement::GetLastTicketPriceAndCurTicketPrice(BigNumber& lastPrice, BigNumber& curPrice) {
    lastPrice = GamePlayDataHandler::Instance().ticketPriceCache;
    curPrice = TicketPrice();
}

}  // namespace game
