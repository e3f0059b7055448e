#pragma once
#include <vector>

#include "game/core/util/parkObjIdEnum.h"
#include "game/guests/leisure/food/GuestFoodZoneStepBase.h"

namespace game {

class FoodZoneShop;

// The shops: a random number of the unlocked ones, in random order, one purchase at each.
class FoodZoneStep1 : public GuestFoodZoneStepBase {
public:
    explicit FoodZoneStep1(GuestFoodZoneBehaviourCtrl* ctrl);
    FoodZoneShop* curShop = nullptr;
    std::vector<parkObjIdEnum> willGoToShops;
    int curShopIndex = 0;

    void Enter() override;
    // The unlocked shops among the four, in the order they are offered, in place of the list's contents.
    static void UnlockedShops(std::vector<parkObjIdEnum>& open);

private:
    void SetRandomNumberOfFoodShop();
    void MoveToFoodMachineAndPlay();
    void StartPlay();

public:
    void ResetForLife() override;
};

}  // namespace game
