#pragma once
#include <vector>

#include "game/core/util/parkObjIdEnum.h"
#include "game/state/records/GameGuestGiveTipsUnlockData.h"

namespace game {

// The zone queries of the upgrade window and the main page's notification dot.
class ZoneRules {
public:
    // The first zone in table order that is locked and can be unlocked now; None when there is none.
    static parkObjIdEnum GetCurCanUnlockZone();
    // The guests' wishes: every locked zone in saved order whose conditions pass and whose first cost item is
    // owned (the other cost items are not looked at).
    static std::vector<GameGuestGiveTipsUnlockData> GetCurAllCanUpgradeData();
    // The same wishes appended to `into`.
    static void AppendCurAllCanUpgradeData(std::vector<GameGuestGiveTipsUnlockData>& into);
};

}  // namespace game
