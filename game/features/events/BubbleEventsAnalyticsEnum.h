#pragma once
#include <string>

namespace game {

// The analytics events the guest bubbles, the airplane, the publicity event and the bidding merchant send, named as
// the analytics catalogue's operations.
#define BUBBLE_EVENTS_ANALYTICS_VALUES(X)                                                                         \
    X(ClickGuestBubble) X(ClickAirplaneGuestBubble) X(ClickPublicityGuestBubble) X(AriseRichManAirplane)          \
    X(ClickRichManAirplane) X(ShowBiddingInScene) X(ShowBiddingWindow) X(ChooseBiddingMan)                        \
    X(BiddingTaskAdButtonShow) X(BiddingTaskAdButtonClicked)

enum class BubbleEventsAnalyticsEnum : int {
#define X(n) n,
    BUBBLE_EVENTS_ANALYTICS_VALUES(X)
#undef X
};

inline std::string BubbleEventsAnalyticsName(BubbleEventsAnalyticsEnum value) {
    switch (value) {
#define X(n) \
    case BubbleEventsAnalyticsEnum::n: return #n;
        BUBBLE_EVENTS_ANALYTICS_VALUES(X)
#undef X
    }
    return "";
}

}  // namespace game
