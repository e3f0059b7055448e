#pragma once

namespace game {

// What a park rating level requires: the experience, or a count of an activity.
enum class EvaluationConditionEnum : int {
    None = 0,
    Exp = 1,
    HotSell = 2,
    SchoolBus = 3,
    TreasureHunt = 4,
    Airplane = 5,
    Mascot = 6,
    Order = 7,
    Ad = 8,
};

}  // namespace game
