#pragma once
#include "game/core/config/EvaluationRewardEnum.h"

namespace game {

// One reward of a park rating level.
class EvaluationSystemReward {
public:
    EvaluationRewardEnum rewardEnum = EvaluationRewardEnum::None;
    int value = 0;
};

}  // namespace game
