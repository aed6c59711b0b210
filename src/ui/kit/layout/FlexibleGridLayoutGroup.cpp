/*
 * Lays children out in rows of equal cell height, with the cell measured from the first child. The
 * cell width decides how many columns fit, and from that follow the row count and the total
 * height. Everything is placed in the vertical pass, where a row of several children divides the
 * inner width among them.
 */
#include "ui/kit/layout/FlexibleGridLayoutGroup.h"

#include "engine/scene/Node.h"

namespace veltrix::kit {
namespace {

/// Lets a column that fits exactly survive rounding.
constexpr float kFitTolerance = 0.001f;

}  // namespace

Vec2 FlexibleGridLayoutGroup::CellSize() const {
    const std::vector<Node*> children = LayoutChildren();
    // With no children to measure, the size found last is returned, or the initial 100 by 100.
    if (children.empty()) return _cellSize;

    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const float preferred = Layout::Measure(*children[0], axis).preferred;
        // A child that reports no preferred size counts with its present size.
        Along(_cellSize, axis) = preferred > 0 ? preferred : Along(children[0]->Size(), axis);
    }
    // A cell wider than the inner width is cut down to it, unless that width is not positive.
    if (const float room = InnerSize(Axis::Horizontal); room > 0) _cellSize.x = std::min(_cellSize.x, room);
    return _cellSize;
}

int FlexibleGridLayoutGroup::GetCellCountX(float width) const {
    const float pitch = CellSize().x + _spacing.x;
    if (pitch <= 0) return 1;
    // One spacing is added to the width because n columns have only n - 1 gaps. Without padding, a
    // width of 320, cells of 100 and a spacing of 10 give 330 / 110 = 3 columns. The result is at
    // least 1, so callers can divide by it.
    return std::max(1, FloorToInt((_spacing.x + width - Padding().Total(Axis::Horizontal) + kFitTolerance) / pitch));
}

LayoutSizes FlexibleGridLayoutGroup::GetLayoutSizes(Axis axis) const {
    const float size = (axis == Axis::Horizontal ? CellSize().x : RowsHeight()) + Padding().Total(axis);
    return {.min = size, .preferred = size};
}

void FlexibleGridLayoutGroup::SetLayout(Axis axis) {
    // The horizontal pass places nothing: rows need the cell height as well as the width.
    if (axis == Axis::Horizontal) return;
    const std::vector<Node*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const int columns = GetCellCountX(GetNode()->Width());
    const Vec2 cell = CellSize();
    const float top = StartOffset(Axis::Vertical, RowsHeight());

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        // A lone child keeps the cell width and is placed by the alignment instead of being
        // stretched. Seven children in three columns leave one such row.
        if (inRow == 1) {
            SetChildAlongAxis(*children[i], Axis::Horizontal, StartOffset(Axis::Horizontal, cell.x), cell.x);
        } else {
            // Two children in an inner width of 320 with a spacing of 10 become 155 wide each.
            const float width = (InnerSize(Axis::Horizontal) - _spacing.x * (inRow - 1)) / inRow;
            SetChildAlongAxis(*children[i], Axis::Horizontal, Padding().left + i % columns * (width + _spacing.x),
                              width);
        }
        SetChildAlongAxis(*children[i], Axis::Vertical, top + row * (cell.y + _spacing.y), cell.y);
    }
}

float FlexibleGridLayoutGroup::RowsHeight() const {
    const int columns = GetCellCountX(GetNode()->Width());
    // Rounds up to whole rows: 7 children in 3 columns make 9 / 3 = 3 rows. With cells 50 high and
    // a spacing of 10, that is 3 * 60 - 10 = 170.
    const int rows = (static_cast<int>(LayoutChildren().size()) + columns - 1) / columns;
    return rows * (CellSize().y + _spacing.y) - _spacing.y;
}

}  // namespace veltrix::kit
