#pragma once

namespace game {

// The sculpture collection's progress for the illustrated book.
class SnowSculptureStatisticalDTO {
public:
    int curNum = 0;
    int totalNum = 0;
    float totalProfit = 0;
};

}  // namespace game
