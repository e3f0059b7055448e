/*
 * Arranges children in equal cells, one axis at a time. Cells turns the child count and the
 * constraint into columns and rows, which CalculateLayout uses for the preferred size and
 * SetChildren for the positions. In a flexible grid the rows depend on the current width, so the
 * width has to be settled before the vertical pass.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

std::pair<int, int> GridLayoutGroup::Cells(int n) const {
    int count = std::max(constraintCount, 1);
    int cols;
    if (constraint == GridConstraint::FixedColumnCount) {
        cols = count;
    } else if (constraint == GridConstraint::FixedRowCount) {
        cols = std::max(CeilDiv(n, count), 1);
    } else {
        float width = SizeOf(*rectTransform(), Axis::Horizontal) - padding.horizontal();
        // One spacing is added to the width because the last column has none after it: width 320,
        // cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps rounding from
        // losing a column that fits exactly.
        cols = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    int rows = constraint == GridConstraint::FixedRowCount ? count : std::max(CeilDiv(n, cols), 1);
    return {cols, rows};
}

void GridLayoutGroup::CalculateLayout(Axis axis) {
    int n = static_cast<int>(LayoutChildren().size());
    auto [cols, rows] = Cells(n);
    if (axis == Axis::Horizontal) {
        // The preferred width can't depend on the current one, so a flexible grid asks for a
        // roughly square shape: 5 children give 3 columns.
        if (constraint == GridConstraint::Flexible) cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(n))));
        preferred_[0] = padding.horizontal() + cellSize.x * cols + spacing.x * static_cast<float>(std::max(cols - 1, 0));
    } else {
        preferred_[1] = padding.vertical() + cellSize.y * rows + spacing.y * static_cast<float>(std::max(rows - 1, 0));
    }
}

void GridLayoutGroup::SetChildren(Axis axis) {
    const auto& children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    auto [cols, rows] = Cells(n);
    bool rowsFirst = startAxis == GridAxis::Horizontal;
    // Only occupied columns and rows count for alignment: 2 children in a grid of 3 columns, rows
    // first, are centred as 2 columns.
    int usedCols = rowsFirst ? std::min(cols, n) : std::min(CeilDiv(n, rows), cols);
    int usedRows = rowsFirst ? std::min(CeilDiv(n, cols), rows) : std::min(rows, n);
    bool horizontal = axis == Axis::Horizontal;
    int used = horizontal ? usedCols : usedRows;
    float cell = horizontal ? cellSize.x : cellSize.y, gap = horizontal ? spacing.x : spacing.y;
    float needed = cell * used + gap * static_cast<float>(used - 1);
    float inner = SizeOf(*rectTransform(), axis) - (horizontal ? padding.horizontal() : padding.vertical());
    float start = (horizontal ? padding.left : padding.top) + (inner - needed) * AlignmentOn(axis);
    for (int i = 0; i < n; ++i) {
        int col = rowsFirst ? i % cols : i / rows;
        int row = rowsFirst ? i / cols : i % rows;
        int index = horizontal ? col : row;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], axis, start + (cell + gap) * static_cast<float>(index), cell);
    }
}

}  // namespace eng
