#pragma once
#include "game/treasurehunt/ChessMoveDic.h"

namespace game {

// One planned shift: a row (Left, Right) or a column (Up, Down) moves one cell, wrapping round.
struct TreasureHuntMoveData {
    ChessMoveDic moveDic = ChessMoveDic::Left;
    int moveNum = 0;

    bool IsRow() const { return moveDic == ChessMoveDic::Left || moveDic == ChessMoveDic::Right; }
    bool operator==(const TreasureHuntMoveData&) const = default;
};

}  // namespace game
