#pragma once
#include <string>

#include "game/core/config/TreasureHuntClearanceRewardTypeEnum.h"

namespace game {

// What clearing one level of a run pays; coins are seconds of income.
class TreasureHuntClearanceRewardDto {
public:
    int levelId = 0;
    TreasureHuntClearanceRewardTypeEnum rewardType = TreasureHuntClearanceRewardTypeEnum::None;
    int itemId = 0;
    int itemNum = 0;
    std::string img;
};

}  // namespace game
