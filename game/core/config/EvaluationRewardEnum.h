#pragma once

namespace game {

// What reaching a park rating level grants: coins, or a guest kind.
enum class EvaluationRewardEnum : int { None = 0, Coin = 1, NewGuest = 2 };

}  // namespace game
