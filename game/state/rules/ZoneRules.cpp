/*
 * Finds the locked zones that could be unlocked now, in two separate ways. GetCurCanUnlockZone
 * walks the config table and leaves the verdict to ZoneDataHandler, while the wish list walks the
 * saved zones and tests price and conditions itself, so a change to the unlock rules concerns
 * both.
 */
#include "game/state/rules/ZoneRules.h"

#include "game/core/config/ZoneConfigMgr.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/UnlockConditionHelper.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

parkObjIdEnum ZoneRules::GetCurCanUnlockZone() {
    auto& zones = ZoneDataHandler::Instance();
    for (const auto& row : ZoneConfigMgr::Instance().GetAllConfigs())
        if (!zones.IsZoneUnlock(row.id) && zones.CheckCanZoneUnlock(&row).result) return row.id;
    return parkObjIdEnum::None;
}

std::vector<GameGuestGiveTipsUnlockData> ZoneRules::GetCurAllCanUpgradeData() {
    std::vector<GameGuestGiveTipsUnlockData> wishes;
    AppendCurAllCanUpgradeData(wishes);
    return wishes;
}

void ZoneRules::AppendCurAllCanUpgradeData(std::vector<GameGuestGiveTipsUnlockData>& into) {
    for (const auto& entry : GamePlayDataHandler::Instance().Storage().zones) {
        if (entry.isUnlock) continue;
        const ZoneConfig* row = ZoneConfigMgr::Instance().GetZoneConfigById(entry.zoneId);
        // A saved zone that the config table does not know is passed over.
        if (!row) continue;
        const BigNumItemData* cost = row->GetUnlockCoin();
        // A zone without a cost gets a price of zero and skips the ownership test, so its
        // conditions alone decide.
        BigNumber price = cost ? cost->num : BigNumber::ZERO;
        if (cost && !ItemDataHandler::Instance().CheckIsItemEnough(*cost)) continue;
        if (!UnlockConditionHelper::CheckIfConditionMeet(row->unlockCondition)) continue;
        into.emplace_back(entry.zoneId, price, 0);
    }
}

}  // namespace game
