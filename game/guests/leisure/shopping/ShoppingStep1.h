#pragma once
#include <vector>

#include "game/guests/leisure/shopping/GuestShoppingStepBase.h"

namespace game {

class ShoppingNodeData;

// The whole shopping visit: the shelves in the order drawn, the cashier, the way out.
class ShoppingStep1 : public GuestShoppingStepBase {
public:
    static constexpr int kShelvesToLook = 3;
    explicit ShoppingStep1(GuestShoppingBehaviourCtrl* ctrl) : GuestShoppingStepBase(ctrl) {
        willLookShelvesList.reserve(kShelvesToLook);
    }
    std::vector<ShoppingNodeData*> willLookShelvesList;
    int tIndex = 0;

    void Enter() override;

private:
    void MoveToBusinessZoneEnterPoint();
    void MoveAndSeeFreeShelves();
    void LookAtShelf(ShoppingNodeData* spot);
    void MoveToCashierAndCheckOut();
    void CheckOut();
    void Leave();

public:
    void ResetForLife() override;
};

}  // namespace game
