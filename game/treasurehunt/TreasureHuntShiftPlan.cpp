/*
 * Draws which rows and columns shift and which way. SetChessMove forces the count into range while
 * InitiativeMove refuses a bad one; both then share Draw, which splits the count between rows and
 * columns.
 */
#include "game/treasurehunt/TreasureHuntShiftPlan.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/Random.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"

namespace game {

// With n = 4, a request for 10 becomes 8 and -1 becomes 0. `n` must not be negative, or the
// clamp's bounds would cross.
TreasureHuntShiftPlan TreasureHuntShiftPlan::SetChessMove(int n, int m) {
    int lines = std::clamp(m, 0, 2 * n);
    if (lines != m)
        LogUtil::LogWarn("移动次数" + std::to_string(m) + "超出0.." + std::to_string(2 * n) + ",按" +
                         std::to_string(lines) + "移动");
    return Draw(n, lines);
}

std::optional<TreasureHuntShiftPlan> TreasureHuntShiftPlan::InitiativeMove(int n, int count) {
    if (count > n + n) {
        LogUtil::LogWarn("主动移动次数已经大于可移动的行+列数量");
        return std::nullopt;
    }
    if (count == 1) {
        LogUtil::LogWarn("不可为1");
        return std::nullopt;
    }
    return Draw(n, std::max(count, 0));
}

TreasureHuntShiftPlan TreasureHuntShiftPlan::Draw(int n, int lines) {
    // Keeps both shares within n: for n = 4 and 6 lines, columns fall in 2 to 4, leaving 4 to 2
    // rows.
    int lowest = std::max(0, lines - n), highest = std::min(n, lines);
    int columns = eng::Random::Range(lowest, highest + 1);
    TreasureHuntShiftPlan plan;
    plan.rows = DrawLines(n, lines - columns, ChessMoveDic::Left, ChessMoveDic::Right);
    plan.cols = DrawLines(n, columns, ChessMoveDic::Up, ChessMoveDic::Down);
    return plan;
}

// Each drawn line flips its own coin, so neighbouring lines can move in opposite directions.
std::vector<TreasureHuntMoveData> TreasureHuntShiftPlan::DrawLines(int n, int count, ChessMoveDic one,
                                                                   ChessMoveDic other) {
    std::vector<int> indexes(static_cast<size_t>(std::max(n, 0)));
    std::iota(indexes.begin(), indexes.end(), 0);
    std::vector<TreasureHuntMoveData> moves;
    for (int index : RandomUtil::RandomMoreInList(indexes, count, count))
        moves.push_back({RandomUtil::FlipCoin() ? one : other, index});
    return moves;
}

}  // namespace game
