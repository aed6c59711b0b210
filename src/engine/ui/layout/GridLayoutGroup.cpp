/*
 * Places children in a grid of equal cells, with the number of columns settled first and the rows
 * derived from it. Measuring and placing share the same helpers for columns, cell size and span,
 * so that the size asked for matches the cells laid out. Heights rely on the width already being
 * final, because the number of columns may come from it.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/scene/Node.h"

namespace veltrix::engine {
namespace {

/// Keeps rounding from costing a column that fits exactly.
constexpr float kFitTolerance = 0.001f;

// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. Needs at least one column.
int RowsFor(int childCount, int columns) {
    return (childCount + columns - 1) / columns;
}

}  // namespace

LayoutSizes GridLayoutGroup::GetLayoutSizes(Axis axis) const {
    const std::vector<Node*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const float cell = NaturalCellSize(children, axis);
    const float padding = Padding().Total(axis);
    if (axis == Axis::Vertical) {
        const float height = Span(RowsFor(count, Columns(count)), cell, axis) + padding;
        return {.min = height, .preferred = height};
    }
    // Without a column count the minimum is one column, which lets the group narrow and wrap,
    // while the preferred width has all children in one row unless a count is set.
    return {.min = Span(std::max(_columnCount, 1), std::max(_cellSize.x, 0.0f), axis) + padding,
            .preferred = Span(_columnCount > 0 || _rowCount > 0 ? Columns(count) : count, cell, axis) + padding};
}

void GridLayoutGroup::SetLayout(Axis axis) {
    const std::vector<Node*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const int columns = Columns(count);
    const int rows = RowsFor(count, columns);
    const bool isHorizontal = axis == Axis::Horizontal;
    const float gap = Along(_spacing, axis);
    // An inner width of 320 with 3 columns and a gap of 10 gives cells of (320 - 20) / 3 = 100.
    const float cell = isHorizontal && _cellSize.x <= 0 ? (InnerSize(axis) - gap * (columns - 1)) / columns
                                                        : NaturalCellSize(children, axis);
    const bool byRows = _startAxis == Axis::Horizontal;
    const bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
    const bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int row = byRows ? i / columns : i % rows;
        int column = byRows ? i % columns : i / rows;
        // Needs the row as counted from the start, before it is flipped below. With 7 children in
        // 3 columns, row 2 has 7 - 6 = 1 cell, and that single cell is what gets aligned.
        const int cellsInRow = _alignLastRow && byRows ? std::min(columns, count - row * columns) : columns;
        if (fromRight) column = cellsInRow - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        const float start = StartOffset(axis, Span(isHorizontal ? cellsInRow : rows, cell, axis));
        // A child with a size of its own sits in the middle of its cell.
        const float size = std::min(cell, Layout::Measure(*children[i], axis).max);
        const float position = start + (isHorizontal ? column : row) * (cell + gap) + (cell - size) / 2;
        SetChildAlongAxis(*children[i], axis, position, size);
    }
}

int GridLayoutGroup::Columns(int childCount) const {
    if (_columnCount > 0) return _columnCount;
    if (_rowCount > 0) return std::max((childCount + _rowCount - 1) / _rowCount, 1);
    const float step = _cellSize.x + _spacing.x;
    if (_cellSize.x <= 0 || step <= 0) return std::max(childCount, 1);
    // The last column has no gap after it, so one gap is added to the width: 320 inside, cells of
    // 100 and gaps of 10 give 330 / 110 = 3 columns.
    const int fitting = FloorToInt((InnerSize(Axis::Horizontal) + _spacing.x + kFitTolerance) / step);
    return std::max(std::min(fitting, childCount), 1);
}

float GridLayoutGroup::NaturalCellSize(const std::vector<Node*>& children, Axis axis) const {
    if (Along(_cellSize, axis) > 0) return Along(_cellSize, axis);
    float largest = 0;
    for (const Node* child : children) largest = std::max(largest, Layout::Measure(*child, axis).preferred);
    return largest;
}

float GridLayoutGroup::Span(int cells, float cellSize, Axis axis) const {
    return cells > 0 ? cells * cellSize + (cells - 1) * Along(_spacing, axis) : 0;
}

}  // namespace veltrix::engine
