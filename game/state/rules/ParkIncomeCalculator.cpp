/*
 * Estimates income per minute by adding up the prices the park's facilities charge and scaling the
 * sum by the guest generation speed. Every term is read through Value, so an upgrade shows in the
 * next call. Play machines, food tables and sculpture pedestals are averaged over their unlocked
 * count, while shops and vending machines are halved however many are unlocked.
 */
#include "game/state/rules/ParkIncomeCalculator.h"

#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/rules/EconomySources.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {

namespace {

using P = parkObjIdEnum;

// ZERO is the fallback for a property without a value. In the sum such a term simply drops out,
// but as the guest speed it makes the whole income zero.
BigNumber Value(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) {
    return GamePropertyMgr::Instance().TryGetPropertyValue(parkObjId, propertyId, BigNumber::ZERO);
}

}  // namespace

BigNumber ParkIncomeCalculator::SellPrice(parkObjIdEnum deviceId) {
    return Value(deviceId, PropertyIdEnum::SellPrice);
}

BigNumber ParkIncomeCalculator::SumOfSellPrices(std::initializer_list<parkObjIdEnum> devices) {
    BigNumber sum;
    for (parkObjIdEnum device : devices) sum = sum + SellPrice(device);
    return sum;
}

int ParkIncomeCalculator::UnlockedCount(std::initializer_list<parkObjIdEnum> devices) {
    int count = 0;
    for (parkObjIdEnum device : devices) count += DeviceDataHandler::Instance().IsDeviceUnlock(device) ? 1 : 0;
    return count;
}

BigNumber ParkIncomeCalculator::AverageOverUnlocked(std::initializer_list<parkObjIdEnum> devices) {
    int unlocked = UnlockedCount(devices);
    // The sum covers every listed device and the divisor only the unlocked ones: prices adding up
    // to 30 with two devices unlocked give 15. The zero test keeps the division defined.
    return unlocked == 0 ? BigNumber::ZERO : SumOfSellPrices(devices) / BigNumber(unlocked);
}

float ParkIncomeCalculator::SculptureShowFactor(int n) {
    switch (n) {
        case 2:
            return 1.5f;
        case 3:
            return 1.9f;
        case 4:
            return 2.35f;
        case 5:
            return 2.75f;
        // No sculpture, a single one and counts above 5 all land here and leave the term unscaled.
        default:
            return 1.0f;
    }
}

BigNumber ParkIncomeCalculator::SculptureTerm() {
    auto bases = {P::SnowSculptureBase1, P::SnowSculptureBase2, P::SnowSculptureBase3, P::SnowSculptureBase4,
                  P::SnowSculptureBase5};
    int unlocked = UnlockedCount(bases);
    if (unlocked == 0) return BigNumber::ZERO;
    const ISnowSculptureSources& sources = EconomySources::GetSnowSculptures();
    // The sculptures' own profit joins the pedestal prices before the division, so it is shared
    // out too. Prices of 100 and a profit of 20 over 2 unlocked pedestals give 60, and two
    // sculptures on show raise that to 60 * 1.5 = 90.
    BigNumber sum = SumOfSellPrices(bases) + BigNumber(sources.GetCurShowSnowSculptureProfit());
    return sum / BigNumber(unlocked) * BigNumber(SculptureShowFactor(sources.GetCurShowSnowSculptureNum()));
}

BigNumber ParkIncomeCalculator::GetEveryMinuteProfit() {
    BigNumber play = AverageOverUnlocked(
        {P::PlayZoneGameMachine1, P::PlayZoneGameMachine2, P::PlayZoneGameMachine3, P::PlayZoneGameMachine4});
    BigNumber shops = SumOfSellPrices({P::ChineseFoodShop, P::WestFoodShop, P::DrinkShop, P::DessertsShop}) / 2;
    BigNumber food =
        AverageOverUnlocked({P::FoodTable1, P::FoodTable2, P::FoodTable3, P::FoodTable4}) * BigNumber(IncomeFactor);
    BigNumber bar = SellPrice(P::BarTable) * BigNumber(IncomeFactor);
    BigNumber vending = SumOfSellPrices({P::VendingMachine1, P::VendingMachine2}) / 2;
    BigNumber sum = Value(P::None, PropertyIdEnum::PublicTicketPrice) +
                    Value(P::None, PropertyIdEnum::PublicLeasePrice) + SellPrice(P::DeviceBelt1) +
                    Value(P::BuildingSkiLowBelt, PropertyIdEnum::BeltGuestUnitPrice) + SellPrice(P::DeviceCableCar) +
                    Value(P::BuildingSkiHigh, PropertyIdEnum::CableGuestUnitPrice) + play + shops + food + bar +
                    SellPrice(P::ShopShelves) + vending + SculptureTerm() +
                    Value(P::BuildingSnowSculpture, PropertyIdEnum::SnowSculptureTickedPrice);
    // Food and bar already carry IncomeFactor from above, so they enter the result at 0.7 * 0.7 =
    // 0.49 of their price, the other terms at 0.7.
    return sum * Value(P::Mascot, PropertyIdEnum::PublicGenGuestSpeed) * BigNumber(IncomeFactor);
}

}  // namespace game
