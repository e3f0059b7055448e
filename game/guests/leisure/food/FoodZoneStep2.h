#pragma once
#include "game/guests/leisure/food/GuestFoodZoneStepBase.h"

namespace game {

class PathFindingNode;

// The bar table, when it is open: a drink standing at one of its places.
class FoodZoneStep2 : public GuestFoodZoneStepBase {
public:
    using GuestFoodZoneStepBase::GuestFoodZoneStepBase;
    PathFindingNode* barTablePoint = nullptr;

    void Enter() override;

private:
    void MoveToBarTable();
    void StartSit();

public:
    void ResetForLife() override;
};

}  // namespace game
