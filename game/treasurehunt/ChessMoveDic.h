/*
 * Names the four directions of a move, numbered 0 to 3.
 */
#pragma once

namespace game {

enum class ChessMoveDic : int { Left = 0, Right = 1, Up = 2, Down = 3 };

}  // namespace game
