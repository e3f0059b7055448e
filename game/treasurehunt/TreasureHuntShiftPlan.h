#pragma once
#include <optional>
#include <vector>

#include "game/treasurehunt/TreasureHuntMoveData.h"

namespace game {

// The line shifts of an n x n board: distinct rows and distinct columns, each shifted once.
class TreasureHuntShiftPlan {
public:
    std::vector<TreasureHuntMoveData> rows;
    std::vector<TreasureHuntMoveData> cols;

    // The shifts after the memorise phase: `lines` = m clamped to 0..2n (a warning when it had to be), of which
    // the columns are drawn uniformly from max(0, lines - n)..min(n, lines) and the rows take the rest.
    static TreasureHuntShiftPlan SetChessMove(int n, int m);
    // A Chaos piece's reshuffle: nothing (with a warning) for more lines than the board has, or for one line.
    static std::optional<TreasureHuntShiftPlan> InitiativeMove(int n, int count);

    int LineCount() const { return static_cast<int>(rows.size() + cols.size()); }

private:
    static TreasureHuntShiftPlan Draw(int n, int lines);
    static std::vector<TreasureHuntMoveData> DrawLines(int n, int count, ChessMoveDic one, ChessMoveDic other);
};

}  // namespace game
