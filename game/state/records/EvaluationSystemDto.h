#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/config/EvaluationSystemReward.h"
#include "game/core/util/BigNumber.h"
#include "game/state/records/EvaluationConditionDto.h"

namespace game {

// View of the park rating for the rating window: the current level and, below the last one, what the next level
// asks and grants. The next level's lists are empty (not missing) when its row holds none.
class EvaluationSystemDto {
public:
    int level = 0;
    bool isMaxLevel = false;
    std::string curLevelName;
    std::string curLevelImg;
    int curMaxGuestNumInPark = 0;
    BigNumber curProfitPerMinute;
    std::string nextLevelName;
    std::string nextLevelImg;
    // Missing when the next level has no row.
    std::optional<std::vector<EvaluationConditionDto>> nextLevelCondition;
    std::optional<std::vector<EvaluationSystemReward>> nextLevelReward;
};

}  // namespace game
