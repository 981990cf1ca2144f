/*
 * Arranges children in equal cells and works out the size the grid would like to have. Apply and
 * PreferredSize both start from CellCounts, which turns the constraint or the current rectangle
 * into columns and rows. Apply then trims these to the cells in use, aligns that block and places
 * each child, while PreferredSize moves nothing.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayout::Describe(TypeBuilder<GridLayout>& t) {
    t.Base<LayoutGroup>();
    t.Field("cellSize", &GridLayout::cellSize);
    t.Field("spacing", &GridLayout::spacing);
    t.Field("startCorner", &GridLayout::startCorner);
    t.Field("startAxis", &GridLayout::startAxis);
    t.Field("constraint", &GridLayout::constraint);
    t.Field("constraintCount", &GridLayout::constraintCount);
}

// Both results are at least 1, so callers can divide by them. The integer division rounds up: 7
// children in 3 columns need (7 + 2) / 3 = 3 rows.
void GridLayout::CellCounts(int n, int& columns, int& rows) const {
    const int fixed = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
        rows = std::max(1, (n + columns - 1) / columns);
        return;
    }
    if (constraint == GridConstraint::FixedRowCount) {
        rows = fixed;
        columns = std::max(1, (n + rows - 1) / rows);
        return;
    }
    Rect r = rect() ? rect()->rect() : Rect{};
    // A run of cells has one gap fewer than cells, so a gap is added to the space first: 320 wide
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a
    // cell that fits exactly, and a cell plus gap of zero or less counts as one.
    auto fit = [](float space, float cell, float gap) {
        return cell + gap > 0 ? std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap)))) : 1;
    };
    if (startAxis == GridAxis::Horizontal) {
        columns = fit(r.width - padding.horizontal(), cellSize.x, spacing.x);
        rows = std::max(1, (n + columns - 1) / columns);
    } else {
        rows = fit(r.height - padding.vertical(), cellSize.y, spacing.y);
        columns = std::max(1, (n + rows - 1) / rows);
    }
}

void GridLayout::Apply() {
    if (!rect()) return;
    std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    // Only occupied columns and rows count for alignment: 3 children in 5 fixed columns, filled by
    // rows, use 3 columns and 1 row, and that smaller block is what StartOffset aligns.
    const int usedColumns = std::min(columns, startAxis == GridAxis::Horizontal ? n : (n + rows - 1) / rows);
    const int usedRows = std::min(rows, startAxis == GridAxis::Horizontal ? (n + columns - 1) / columns : n);
    const float requiredX = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float requiredY = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // The start axis fills first: with 3 columns filled by rows, index 4 lands in column 1 of
        // row 1.
        int x = startAxis == GridAxis::Horizontal ? i % columns : i / rows;
        int y = startAxis == GridAxis::Horizontal ? i / columns : i % rows;
        // Other corners mirror the index inside the used block, so with 3 used columns the first
        // child takes column 2 and a short last row leans to the right.
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        Place(*children[static_cast<std::size_t>(i)], startX + (cellSize.x + spacing.x) * x,
              startY + (cellSize.y + spacing.y) * y, cellSize.x, cellSize.y);
    }
}

Vector2 GridLayout::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    if (n == 0) return {static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical())};
    int columns = 1, rows = 1;
    // Rows follow the width the grid has now; a flexible grid would like to be square.
    CellCounts(n, columns, rows);
    // The square is rounded up: 10 children ask for 4 columns.
    if (constraint == GridConstraint::Flexible)
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    return {padding.horizontal() + columns * cellSize.x + (columns - 1) * spacing.x,
            padding.vertical() + rows * cellSize.y + (rows - 1) * spacing.y};
}

}  // namespace engine
