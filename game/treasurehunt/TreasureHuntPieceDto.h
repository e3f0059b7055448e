#pragma once
#include <string>

#include "game/core/config/TreasureHuntFunctionPieceIdEnum.h"
#include "game/core/config/TreasureHuntRewardPieceTypeEnum.h"
#include "game/treasurehunt/TreasureHuntPieceTypeEnum.h"

namespace game {

// One piece of a board: a bomb, a reward (coins counted in seconds of income) or a function piece.
class TreasureHuntPieceDto {
public:
    int id = 0;
    TreasureHuntPieceTypeEnum pieceType = TreasureHuntPieceTypeEnum::None;
    TreasureHuntFunctionPieceIdEnum functionPieceId = TreasureHuntFunctionPieceIdEnum::None;
    TreasureHuntRewardPieceTypeEnum rewardPieceType = TreasureHuntRewardPieceTypeEnum::None;
    int rewardPieceItemId = 0;
    int rewardPieceItemNum = 0;
    std::string img;

    bool IsBomb() const { return pieceType == TreasureHuntPieceTypeEnum::BombPiece; }
};

}  // namespace game
