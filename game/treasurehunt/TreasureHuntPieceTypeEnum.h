/*
 * Tags a board piece with its kind; None means unset.
 */
#pragma once

namespace game {

enum class TreasureHuntPieceTypeEnum : int { None = 0, BombPiece = 1, FunctionPiece = 2, RewardPiece = 3 };

}  // namespace game
