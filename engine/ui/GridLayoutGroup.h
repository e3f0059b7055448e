#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// Children in cells of cellSize from the upper left, filling rows first (startAxis Horizontal) or columns first.
// The number of columns is constraintCount, or follows from the number of rows, or (Flexible) is as many as fit
// the width.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayout(Axis axis) override;

    template <class V>
    void Reflect(V& v) {
        ReflectLayout(v);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("startAxis", startAxis);
        v("constraint", constraint);
        v("constraintCount", constraintCount);
    }

protected:
    void SetChildren(Axis axis) override;

private:
    // Columns and rows for n children at the current width.
    std::pair<int, int> Cells(int n) const;
};

}  // namespace eng
