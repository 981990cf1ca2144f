#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// Places the children in a grid of equal cells, filling rows (or columns)
// from the start corner.
class GridLayout : public LayoutGroup {
public:
    // Every child's size, in the layout's units.
    Vector2 cellSize{100, 100};
    // Gaps between columns (x) and rows (y).
    Vector2 spacing;
    // The corner the first child takes.
    GridCorner startCorner = GridCorner::UpperLeft;
    // Horizontal fills rows first, vertical columns first.
    GridAxis startAxis = GridAxis::Horizontal;
    // Flexible fits as many cells as the width (or height) takes.
    GridConstraint constraint = GridConstraint::Flexible;
    // Columns or rows for the fixed constraints (at least 1).
    int constraintCount = 2;

    void Apply() override;
    Vector2 PreferredSize() const override;

    static void Describe(TypeBuilder<GridLayout>& t);

private:
    // Cells along x and y for n children in the current rectangle.
    void CellCounts(int n, int& columns, int& rows) const;
};

}  // namespace engine
