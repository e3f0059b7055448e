#pragma once
#include <optional>
#include <vector>

#include "game/treasurehunt/TreasureHuntPieceDto.h"

namespace game {

// Lays a level's pieces out on its n x n board, row by row, so that no row and no column is all bombs.
class TreasureHuntBoardLayout {
public:
    struct PosData {
        int row = 0;
        int col = 0;
    };

    // n x n pieces; surplus non-bombs are left out. Nothing (with an error line) when a bomb finds no free cell or
    // the pieces cannot fill the board.
    static std::optional<std::vector<TreasureHuntPieceDto>> SortChess(const std::vector<TreasureHuntPieceDto>& pieces,
                                                                     int n);

private:
    // Marks the bombs' cells; nothing when a bomb has no candidate left.
    static std::optional<std::vector<bool>> PlaceBombs(int bombs, int n);
    static void DropLastFreeCell(const std::vector<bool>& mask, std::vector<PosData>& candidates, int n, int line,
                                 bool column);
};

}  // namespace game
