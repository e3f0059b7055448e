#pragma once
#include "game/state/records/OrderCenterPoint.h"

namespace game {

// Where the board window put one order's tile.
class OrderPointData {
public:
    int id = 0;
    OrderCenterPoint centerPoint;
};

}  // namespace game
