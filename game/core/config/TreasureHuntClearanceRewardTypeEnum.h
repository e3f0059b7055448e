/*
 * Kinds of clearance reward; None is the default in TreasureHuntClearanceRewardConfig.
 */
#pragma once

namespace game {

enum class TreasureHuntClearanceRewardTypeEnum : int { None = 0, Coin = 1, HighStarSnowSculpture = 2, FunctionCard = 3 };

}  // namespace game
