#pragma once
#include "game/core/config/TreasureHuntFunctionPieceIdEnum.h"

namespace game {

// How many function pieces of one kind a board may hold and how likely each draw picks it.
class TreasureHuntFunctionPieceGenerateRule {
public:
    TreasureHuntFunctionPieceIdEnum id = TreasureHuntFunctionPieceIdEnum::None;
    int upperLimit = 0;
    int weight = 0;

    int GetWeight() const { return weight; }
};

}  // namespace game
