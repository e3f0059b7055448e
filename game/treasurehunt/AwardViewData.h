#pragma once
#include "game/treasurehunt/AwardType.h"

namespace game {

// One line of a run's collected rewards: pieces for sculptures and cards, units for materials, seconds of income
// for coins.
class AwardViewData {
public:
    AwardType awardType = AwardType::Coin;
    int num = 0;
    int rewardPieceItemId = 0;

    bool IsBig() const { return awardType == AwardType::SnowSculpture || awardType == AwardType::FunctionCard; }
};

}  // namespace game
