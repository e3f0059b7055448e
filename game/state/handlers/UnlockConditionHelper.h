#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/records/DataHandlerCallResult.h"

namespace game {

// The unlock conditions of the tables: "-1" (none) or a kind and a value joined by a comma.
class UnlockConditionHelper {
public:
    static constexpr int ZoneUnlock = 1000;
    static constexpr int ExpNum = 1001;

    static DataHandlerCallResult CheckIfConditionMeet(const std::string& conditionStr);
    // Every condition passes (an empty list passes); stops at the first failure.
    static bool CheckIfConditionMeet(const std::vector<std::string>& conditionStrings);
    // The value of the first condition of that kind; nothing at a "-1" entry or a malformed one.
    static std::optional<std::string> GetTargetConditionPropertyStr(const std::vector<std::string>& conditionStrings,
                                                                    int unlockCondition);

private:
    static std::vector<std::string> Split(const std::string& text);
};

}  // namespace game
