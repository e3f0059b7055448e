#pragma once
#include "game/core/config/EvaluationConditionEnum.h"

namespace game {

// One condition of the next park rating level with its live value.
class EvaluationConditionDto {
public:
    EvaluationConditionEnum conditionEnum = EvaluationConditionEnum::None;
    int needValue = 0;
    int nowValue = 0;
    bool isFinished = false;
};

}  // namespace game
