/*
 * Interprets a zone's raw configuration: whether it starts unlocked, and what experience, coins
 * and ticket price apply.
 */
#include "game/core/config/ZoneConfig.h"

#include "game/core/config/ConfigText.h"
#include "game/core/config/ParkUnlockCondition.h"

namespace game {

// The emptiness test has to come first, since it guards the access to the first entry.
bool ZoneConfig::IsDefaultUnlock() const { return unlockCondition.empty() || unlockCondition[0] == "-1"; }

std::optional<std::string> ZoneConfig::GetConditionValueStr(int conditionId) const {
    return ConfigText::GetConditionValueStr(unlockCondition, conditionId);
}

BigNumber ZoneConfig::GetUnlockExp() const {
    // The parsed amount is kept after the first call, so later edits to unlockCondition are not
    // seen. A zone without an experience condition stores nothing and returns zero after a fresh
    // lookup each time.
    if (unlockNeedExpItemData) return unlockNeedExpItemData->num;
    auto value = GetConditionValueStr(static_cast<int>(ParkUnlockCondition::ExpNum));
    if (!value) return BigNumber::ZERO;
    unlockNeedExpItemData = BigNumItemData::GetExp(BigNumber(*value));
    return unlockNeedExpItemData->num;
}

BigNumber ZoneConfig::GetTicketPriceIncrease() const { return BigNumber(ticketPriceIncrease); }

// Only the first cost entry is considered; null means the zone lists no cost.
const BigNumItemData* ZoneConfig::GetUnlockCoin() const { return unlockCost.empty() ? nullptr : &unlockCost.front(); }

}  // namespace game
