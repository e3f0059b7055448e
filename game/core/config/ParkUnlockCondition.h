#pragma once

namespace game {

// Kinds of unlock condition in the tables' "kind,value" texts. Only ZoneUnlock and ExpNum are checked.
enum class ParkUnlockCondition : int {
    ZoneUnlock = 1000,
    ExpNum = 1001,
    RequirementBuilding = 1002,
    RequirementDevice = 1003,
};

}  // namespace game
