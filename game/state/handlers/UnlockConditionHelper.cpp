/*
 * Evaluates the condition strings of the configuration tables against the player's experience and
 * the unlocked zones. FailureKey does the judging for both public checks: the single form turns
 * its toast key into a result, the list form needs only whether there was one.
 * GetTargetConditionPropertyStr evaluates nothing and just extracts a value, using the same
 * splitting.
 */
#include "game/state/handlers/UnlockConditionHelper.h"

#include <charconv>

#include "game/core/util/LogUtil.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

namespace {

// 0 for text that is not a whole number.
int ToInt(std::string_view text) {
    int value = 0;
    // Parsing must succeed and consume the whole text: "12a" stops early and gives 0, as do empty
    // text, a leading space and a number too large for int. As a kind, 0 matches neither known
    // constant and ends as an unknown condition.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

// "1001,500" becomes "1001" and "500"; "1001," is accepted with an empty value. Both parts are
// views into the argument, so the original string has to outlive them.
std::optional<UnlockConditionHelper::KindAndValue> UnlockConditionHelper::Split(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) return std::nullopt;
    return KindAndValue{text.substr(0, comma), text.substr(comma + 1)};
}

const char* UnlockConditionHelper::FailureKey(const std::string& conditionStr) {
    // Tested before splitting, because "-1" has no comma and would otherwise be reported as a
    // configuration error.
    if (conditionStr == "-1") return nullptr;
    const std::optional<KindAndValue> parts = Split(conditionStr);
    if (!parts) {
        LogUtil::LogWarn("Check if condition meet error");
        return "ShowToast_ConfigError";
    }
    const int kind = ToInt(parts->kind);
    if (kind == ExpNum)
        return ItemDataHandler::Instance().IsExpEnough(BigNumber(parts->value)) ? nullptr : "ShowToast_NoEnoughExp";
    if (kind == ZoneUnlock) {
        auto zoneId = static_cast<parkObjIdEnum>(ToInt(parts->value));
        // Passing false keeps the lookup from logging an error; a zone without a storage entry
        // simply counts as locked.
        auto* zone = ZoneDataHandler::Instance().GetZoneStorage(zoneId, false);
        return zone && zone->isUnlock ? nullptr : "showToast_NotUnlockBeforeZone";
    }
    return "showToast_UnknownConditions";
}

DataHandlerCallResult UnlockConditionHelper::CheckIfConditionMeet(const std::string& conditionStr) {
    const char* failure = FailureKey(conditionStr);
    return failure ? DataHandlerCallResult::FailWithKey(failure) : DataHandlerCallResult::GetSucc();
}

bool UnlockConditionHelper::CheckIfConditionMeet(const std::vector<std::string>& conditionStrings) {
    for (const auto& condition : conditionStrings)
        if (FailureKey(condition)) return false;
    return true;
}

std::optional<std::string> UnlockConditionHelper::GetTargetConditionPropertyStr(
    const std::vector<std::string>& conditionStrings, int unlockCondition) {
    for (const auto& condition : conditionStrings) {
        // Entries are read in order, so "-1" hides what follows it: in the list "-1", "1001,5" a
        // search for 1001 finds nothing, while the reverse order gives "5".
        if (condition == "-1") return std::nullopt;
        const std::optional<KindAndValue> parts = Split(condition);
        if (!parts) {
            LogUtil::LogWarn("Check if condition meet error");
            return std::nullopt;
        }
        // Kinds are compared as text, so "01001" does not match 1001 here, although FailureKey
        // parses it to that number.
        if (parts->kind == std::to_string(unlockCondition)) return std::string(parts->value);
    }
    return std::nullopt;
}

}  // namespace game
