#pragma once
#include <initializer_list>

#include "game/core/util/BigNumber.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

// The park's income per minute: the yardstick of offline income, ad-assisted upgrades, coin cards and rewards.
// Computed on demand from the property values, never cached.
class ParkIncomeCalculator {
public:
    static constexpr float IncomeFactor = 0.7f;

    static BigNumber GetEveryMinuteProfit();
    // The factor for n sculptures on show.
    static float SculptureShowFactor(int n);

private:
    static BigNumber SellPrice(parkObjIdEnum deviceId);
    static BigNumber SumOfSellPrices(std::initializer_list<parkObjIdEnum> devices);
    static int UnlockedCount(std::initializer_list<parkObjIdEnum> devices);
    // The summed prices over the unlocked count; 0 when none is unlocked.
    static BigNumber AverageOverUnlocked(std::initializer_list<parkObjIdEnum> devices);
    static BigNumber SculptureTerm();
};

}  // namespace game
