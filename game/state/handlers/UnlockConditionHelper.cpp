#include "game/state/handlers/UnlockConditionHelper.h"

#include <charconv>
#include <sstream>

#include "game/core/util/LogUtil.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

namespace {

// 0 for text that is not a whole number.
int ToInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

std::vector<std::string> UnlockConditionHelper::Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) parts.push_back(part);
    if (!text.empty() && text.back() == ',') parts.emplace_back();
    return parts;
}

DataHandlerCallResult UnlockConditionHelper::CheckIfConditionMeet(const std::string& conditionStr) {
    if (conditionStr == "-1") return DataHandlerCallResult::GetSucc();
    auto parts = Split(conditionStr);
    if (parts.size() != 2) {
        LogUtil::LogWarn("Check if condition meet error");
        return DataHandlerCallResult::FailWithKey("ShowToast_ConfigError");
    }
    int kind = ToInt(parts[0]);
    if (kind == ExpNum) {
        bool enough = ItemDataHandler::Instance().IsExpEnough(BigNumber(std::string_view(parts[1])));
        return enough ? DataHandlerCallResult::GetSucc() : DataHandlerCallResult::FailWithKey("ShowToast_NoEnoughExp");
    }
    if (kind == ZoneUnlock) {
        auto zoneId = static_cast<parkObjIdEnum>(ToInt(parts[1]));
        auto* zone = ZoneDataHandler::Instance().GetZoneStorage(zoneId, false);
        return zone && zone->isUnlock ? DataHandlerCallResult::GetSucc()
                                      : DataHandlerCallResult::FailWithKey("showToast_NotUnlockBeforeZone");
    }
    return DataHandlerCallResult::FailWithKey("showToast_UnknownConditions");
}

bool UnlockConditionHelper::CheckIfConditionMeet(const std::vector<std::string>& conditionStrings) {
    for (const auto& condition : conditionStrings)
        if (!CheckIfConditionMeet(condition).result) return false;
    return true;
}

std::optional<std::string> UnlockConditionHelper::GetTargetConditionPropertyStr(
    const std::vector<std::string>& conditionStrings, int unlockCondition) {
    for (const auto& condition : conditionStrings) {
        if (condition == "-1") return std::nullopt;
        auto parts = Split(condition);
        if (parts.size() != 2) {
            LogUtil::LogWarn("Check if condition meet error");
            return std::nullopt;
        }
        if (parts[0] == std::to_string(unlockCondition)) return parts[1];
    }
    return std::nullopt;
}

}  // namespace game
