#pragma once

namespace game {

// A guest kind's two profit multipliers at its current level, as the settlement reads them.
struct NormalAndAttributeProfit {
    float normalProfit = 0;
    float attributeProfit = 0;

    bool operator==(const NormalAndAttributeProfit&) const = default;
};

}  // namespace game
