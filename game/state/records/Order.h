/*
 * Holds one order as plain data and hands each field by name to a visitor, so a default order is
 * an incomplete ad order with no materials.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "game/core/config/OrderQualityEnum.h"
#include "game/core/records/BigNumItemData.h"
#include "game/state/records/OrderCenterPoint.h"
#include "game/state/records/OrderStateEnum.h"
#include "game/state/records/OrderTypeEnum.h"

namespace game {

// One order on the order board.
class Order {
public:
    int id = 0;
    OrderTypeEnum orderType = OrderTypeEnum::Ad;
    OrderStateEnum orderState = OrderStateEnum::UnComplete;
    OrderQualityEnum orderQuality = OrderQualityEnum::Simple;
    int guestId = 0;
    int waiterId = 0;
    BigNumItemData rewardCoinValue;
    std::vector<BigNumItemData> needMaterials;
    OrderCenterPoint centerPoint;
    int64_t deleteOrderTimeSec = 0;

    template <class V>
    void Reflect(V& v) {
        // The strings are the keys of the saved record, as with the x and y of OrderCenterPoint.
        // Renaming one would leave a value saved under the old key without a matching field.
        v("id", id);
        v("orderType", orderType);
        v("orderState", orderState);
        v("orderQuality", orderQuality);
        v("guestId", guestId);
        v("waiterId", waiterId);
        v("rewardCoinValue", rewardCoinValue);
        v("needMaterials", needMaterials);
        v("centerPoint", centerPoint);
        v("deleteOrderTimeSec", deleteOrderTimeSec);
    }
};

}  // namespace game
