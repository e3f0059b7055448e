/*
 * One macro list produces both the enumerators and their text, so the two cannot drift apart when
 * an event is added.
 */
#pragma once
#include <string>

namespace game {

// The analytics events the materials and orders send, named as the analytics catalogue's operations.
#define ORDERS_ANALYTICS_VALUES(X)                                                                                  \
    X(GatherMaterial) X(RewardMaterials) X(RewardSingleMaterial) X(CompleteOrder) X(OpenOrderSystemWindow)        \
    X(DeleteOrder) X(OrderMaterialNotEnoughGoToGatherMaterial) X(GatherMaterialAllCompleteButtonShow)              \
    X(GatherMaterialAllCompleteButtonClicked) X(OrderSystemFreeOrderProceedOrderButtonShow)                       \
    X(OrderSystemFreeOrderProceedOrderButtonClicked) X(GuestOrderGainWindowAdButtonShow)                          \
    X(GuestOrderGainWindowAdButtonClicked) X(OrderSystemRefreshOrderButtonShow) X(OrderSystemRefreshOrderButtonClicked)

// Values follow the list order from 0 (GatherMaterial is 0, RewardMaterials 1), so inserting an
// entry in the middle shifts those after it.
enum class OrdersAnalyticsEnum : int {
#define X(n) n,
    ORDERS_ANALYTICS_VALUES(X)
#undef X
};

inline std::string OrdersAnalyticsName(OrdersAnalyticsEnum value) {
    switch (value) {
// The # operator turns the enumerator into its own spelling, so renaming an entry also changes the
// text returned.
#define X(n) \
    case OrdersAnalyticsEnum::n: return #n;
        ORDERS_ANALYTICS_VALUES(X)
#undef X
    }
    // Reached only by a number outside the list, such as a cast integer.
    return "";
}

}  // namespace game
