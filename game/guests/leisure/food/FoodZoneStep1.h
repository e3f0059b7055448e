#pragma once
#include <vector>

#include "game/core/util/parkObjIdEnum.h"
#include "game/guests/leisure/food/GuestFoodZoneStepBase.h"

namespace game {

class FoodZoneShop;

// The shops: a random number of the unlocked ones, in random order, one purchase at each.
class FoodZoneStep1 : public GuestFoodZoneStepBase {
public:
    using GuestFoodZoneStepBase::GuestFoodZoneStepBase;
    FoodZoneShop* curShop = nullptr;
    std::vector<parkObjIdEnum> willGoToShops;
    int curShopIndex = 0;

    void Enter() override;
    // The unlocked shops among the four, in the order they are offered.
    static std::vector<parkObjIdEnum> UnlockedShops();

private:
    void SetRandomNumberOfFoodShop();
    void MoveToFoodMachineAndPlay();
    void StartPlay();

public:
    void ResetForLife() override;
};

}  // namespace game
