#pragma once
#include <optional>
#include <string>
#include <string_view>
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
    struct KindAndValue {
        std::string_view kind;
        std::string_view value;
    };
    // The two sides of the one comma; nothing without a comma or with more than one.
    static std::optional<KindAndValue> Split(std::string_view text);
    // Null when the condition is met; else the toast key of the failure.
    static const char* FailureKey(const std::string& conditionStr);
};

}  // namespace game
