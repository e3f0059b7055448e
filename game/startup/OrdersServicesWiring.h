#pragma once
#include "game/features/orders/OrdersServicesStandIn.h"

namespace game {

// The materials' and orders' services with the ads and the analytics of the platform services; the scene parts
// that are not in the game yet stay with the stand-in.
class OrdersServicesWiring : public OrdersServicesStandIn {
public:
    // Puts it in place, with the guest spawner's first spawn point as the courier's goal.
    static void Install();

    void WatchRewardAd(int adBtnPos, Action success, Action fail) override;
    void Analytics(OrdersAnalyticsEnum event) override;
};

}  // namespace game
