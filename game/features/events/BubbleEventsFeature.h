#pragma once

namespace game {

// Hands the park record to the airplane and bidding handlers when the state loads.
class BubbleEventsFeature {
public:
    static void Install();
};

}  // namespace game
