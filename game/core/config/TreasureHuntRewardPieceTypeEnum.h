/*
 * Kinds of reward piece; Coin is 3 here but 1 in TreasureHuntClearanceRewardTypeEnum.
 */
#pragma once

namespace game {

enum class TreasureHuntRewardPieceTypeEnum : int { None = 0, Material = 1, SnowSculpture = 2, Coin = 3 };

}  // namespace game
