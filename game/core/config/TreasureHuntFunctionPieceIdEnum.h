/*
 * Ids of function pieces; PieceIdOf() in TreasureHuntConfigMgr.cpp casts 1 to 4 to them.
 */
#pragma once

namespace game {

enum class TreasureHuntFunctionPieceIdEnum : int { None = 0, AddOneStep = 1, RemoveOneBomb = 2, Chaos = 3, Blank = 4 };

}  // namespace game
