#pragma once
#include <vector>

#include "game/guests/leisure/food/GuestFoodZoneStepBase.h"

namespace game {

class FoodZoneChair;
class FoodZoneTable;

// A seat at a random free table to eat; a chair taken on the way sends the guest to choose again, and after two
// refused seatings it gives up.
class FoodZoneStep3 : public GuestFoodZoneStepBase {
public:
    explicit FoodZoneStep3(GuestFoodZoneBehaviourCtrl* ctrl);
    FoodZoneTable* table = nullptr;
    int count = 0;

    void Enter() override;

private:
    FoodZoneChair* _chair = nullptr;
    // Kept between picks so choosing a chair does not allocate.
    std::vector<FoodZoneChair*> _freeChairs;
    void MoveToTableAndSit();
    void OnArrive();

public:
    void ResetForLife() override;
};

}  // namespace game
