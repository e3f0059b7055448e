#pragma once

namespace game {

// One level of the resident profit boost: its multiplier and the minutes an ad adds.
class ResidentAdConfig {
public:
    int level = 0;
    float profit = 0;
    float durationMin = 0;

    ResidentAdConfig(int level, float profit, float durationMin)
        : level(level), profit(profit), durationMin(durationMin) {}
};

}  // namespace game
