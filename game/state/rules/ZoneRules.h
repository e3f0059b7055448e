#pragma once
#include "game/core/util/parkObjIdEnum.h"

namespace game {

// The zone queries of the upgrade window and the main page's notification dot.
class ZoneRules {
public:
    // The first zone in table order that is locked and can be unlocked now; None when there is none.
    static parkObjIdEnum GetCurCanUnlockZone();
};

}  // namespace game
