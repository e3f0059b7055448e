/*
 * Turns an unordered list of pieces into a board in row-major order by fixing the bomb cells first
 * and filling the gaps afterwards. PlaceBombs draws random cells from a shrinking candidate list
 * and returns them as a mask, while DropLastFreeCell withdraws cells that would complete a line of
 * bombs. SortChess then walks the mask and takes the next bomb or the next other piece for each
 * cell.
 */
#include "game/treasurehunt/TreasureHuntBoardLayout.h"

#include <string>

#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"

namespace game {

std::optional<std::vector<TreasureHuntPieceDto>> TreasureHuntBoardLayout::SortChess(
    const std::vector<TreasureHuntPieceDto>& pieces, int n) {
    std::vector<TreasureHuntPieceDto> bombs, others;
    for (const auto& piece : pieces) (piece.IsBomb() ? bombs : others).push_back(piece);
    others = RandomUtil::RandomMoreInList(others, static_cast<int>(others.size()), static_cast<int>(others.size()));
    // A size of 0 or less goes straight to the failure branch; n = 0 without bombs would otherwise
    // succeed with an empty board.
    auto mask = n > 0 ? PlaceBombs(static_cast<int>(bombs.size()), n) : std::nullopt;
    if (!mask) {
        LogUtil::LogErr("棋盘布局失败: " + std::to_string(bombs.size()) + "个炸弹放不进" + std::to_string(n) + "x" +
                        std::to_string(n) + "的棋盘");
        return std::nullopt;
    }
    // The last loop indexes others without a bounds check and relies on this test: n = 4 with 3
    // bombs needs 13 other pieces.
    if (static_cast<int>(others.size()) < n * n - static_cast<int>(bombs.size())) {
        LogUtil::LogErr("棋盘布局失败: 棋子不够" + std::to_string(n * n) + "个");
        return std::nullopt;
    }
    std::vector<TreasureHuntPieceDto> laid;
    size_t nextBomb = 0, nextOther = 0;
    for (bool bomb : *mask) laid.push_back(bomb ? bombs[nextBomb++] : others[nextOther++]);
    return laid;
}

std::optional<std::vector<bool>> TreasureHuntBoardLayout::PlaceBombs(int bombs, int n) {
    std::vector<bool> mask(static_cast<size_t>(n * n), false);
    std::vector<PosData> candidates;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) candidates.push_back({r, c});
    for (int i = 0; i < bombs; ++i) {
        int index = RandomUtil::GetRandomIndexInList(candidates);
        if (index < 0) return std::nullopt;
        PosData cell = candidates[static_cast<size_t>(index)];
        candidates.erase(candidates.begin() + index);
        mask[static_cast<size_t>(cell.row * n + cell.col)] = true;
        // A new bomb changes the count of its own column and row only, so these two checks are
        // enough. On a 3 x 3 board, bombs at (0,0) and (0,1) take (0,2) off the list.
        DropLastFreeCell(mask, candidates, n, cell.col, true);
        DropLastFreeCell(mask, candidates, n, cell.row, false);
    }
    return mask;
}

// With n - 1 or more bombs in the line, its unmarked cell of the highest index stops being a candidate.
void TreasureHuntBoardLayout::DropLastFreeCell(const std::vector<bool>& mask, std::vector<PosData>& candidates, int n,
                                               int line, bool column) {
    auto at = [&](int k) { return column ? PosData{k, line} : PosData{line, k}; };
    int marked = 0, lastFree = -1;
    for (int k = 0; k < n; ++k) {
        PosData cell = at(k);
        if (mask[static_cast<size_t>(cell.row * n + cell.col)])
            ++marked;
        else
            lastFree = k;
    }
    // lastFree is still -1 when the whole line is marked, and then there is no cell to withdraw.
    if (marked < n - 1 || lastFree < 0) return;
    PosData free = at(lastFree);
    std::erase_if(candidates, [&](const PosData& c) { return c.row == free.row && c.col == free.col; });
}

}  // namespace game
