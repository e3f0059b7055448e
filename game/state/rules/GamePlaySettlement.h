#pragma once
#include "game/core/util/BigNumber.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/core/records/BigNumItemData.h"

namespace game {

// What a guest pays when a service completes, the coins that wait at a store until the player taps it, and the
// ticket price remembered across a zone unlock. For a service of price P, a guest with extra rate E and
// multiplier G, and the park's profit rate R, a payment is P x (E + R x G) and a store takes P x (E + G); a
// collection pays the store x R. Settlements never save; a collection does.
class GamePlaySettlement {
public:
    static BigNumber BuyTicketCompleteAndSettle(int guestId);
    static BigNumber LeaseCompleteAndSettle(int guestId);
    static BigNumber UseCableCarCompleteAndSettle(int guestId);
    // Pays, or stores at a store object; either way the value a payment would have been.
    static BigNumber DeviceUseComplete(parkObjIdEnum deviceId, int guestId);
    // A run on a slope or an exhibition visit; the amount stored.
    static BigNumber SkiAndSettle(parkObjIdEnum parkObjId, int guestId);

    // Adds while the store is not above its cap, so the last addition may pass it.
    static void StoreCoin(int id, const BigNumber& num);
    static BigNumber GetMaxStorageCoinNum(parkObjIdEnum parkObjId);
    static BigNumber GetStoreCoinNumById(int id);
    static bool IsStoreCoinFull(parkObjIdEnum parkObjId);
    static bool HasMoneyToCollect(parkObjIdEnum parkObjId);
    // Above 1 after an overshoot; 0 without a cap.
    static float GetStoreCoinFillRate(parkObjIdEnum parkObjId);
    static BigNumber CollectStoreCoin(parkObjIdEnum deviceId);

    // E + the boost multiplier: what the scene shows over a paying guest.
    static float GetProfitAdditionForShow(int guestId);
    static float GetCurParkTotalProfitRate();

    // Day of the year x 1000.
    static BigNumber GetWatchAdGetCoin();
    static void WatchGetCoinAdComplete();
    static void GainCoin(const BigNumItemData& itemData, int gameModuleEnum);

    static void RecordTicketPrice();
    static void GetLastTicketPriceAndCurTicketPrice(BigNumber& lastPrice, BigNumber& curPrice);

private:
    static BigNumber PaidValue(const BigNumber& price, int guestId, int parkObjId);
    static BigNumber StoredValue(const BigNumber& price, int guestId, int parkObjId);
    static BigNumber Pay(const BigNumber& price, int guestId, int parkObjId);
    static BigNumber TicketPrice();
};

}  // namespace game
