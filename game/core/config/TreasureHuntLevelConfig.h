#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/config/TreasureHuntFunctionPieceGenerateRule.h"

namespace game {

// One level of a treasure hunt: board size, steps, bombs and the candidate numbers of each kind of piece.
class TreasureHuntLevelConfig {
public:
    int id = 0;
    int checkerBoardSize = 0;
    int stepsToWin = 0;
    int bombPieceNum = 0;
    std::vector<int> rewardPieceRange;
    int movePieceTimes = 0;
    std::vector<int> snowSculptureRewardRange;
    std::vector<int> materialRewardRange;
    // "piece id,cap,weight" texts; absent when the row has none.
    std::optional<std::vector<std::string>> functionPieceRange;
    // Derived from functionPieceRange when the table is loaded.
    std::optional<std::vector<TreasureHuntFunctionPieceGenerateRule>> functionPieceGenerateRules;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("checkerBoardSize", checkerBoardSize);
        v("stepsToWin", stepsToWin);
        v("bombPieceNum", bombPieceNum);
        v("rewardPieceRange", rewardPieceRange);
        v("movePieceTimes", movePieceTimes);
        v("snowSculptureRewardRange", snowSculptureRewardRange);
        v("materialRewardRange", materialRewardRange);
        v("functionPieceRange", functionPieceRange);
    }
};

}  // namespace game
