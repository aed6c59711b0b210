#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace veltrix::engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };

/// Children in equal cells: row by row from the top left, unless told otherwise.
class GridLayoutGroup : public LayoutGroup {
public:
    /// A width of 0 shares the group's width among the columns; a height of 0 fits the tallest child.
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { SetAndMarkDirty(_cellSize, size); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { SetAndMarkDirty(_spacing, spacing); }
    /// 0 takes as many as fit.
    int ColumnCount() const { return _columnCount; }
    void SetColumnCount(int count) { SetAndMarkDirty(_columnCount, count); }
    /// Without a column count, there are as many columns as this many rows need. 0 leaves them to the width.
    void SetRowCount(int count) { SetAndMarkDirty(_rowCount, count); }
    void SetStartCorner(GridCorner corner) { SetAndMarkDirty(_startCorner, corner); }
    /// `Vertical` fills column by column.
    void SetStartAxis(Axis axis) { SetAndMarkDirty(_startAxis, axis); }
    /// On, a last row that is not full follows the child alignment instead of starting in the first column.
    void SetAlignLastRow(bool align) { SetAndMarkDirty(_alignLastRow, align); }

    LayoutSizes GetLayoutSizes(Axis axis) const override;

protected:
    void SetLayout(Axis axis) override;

private:
    int Columns(int childCount) const;
    float NaturalCellSize(const std::vector<Node*>& children, Axis axis) const;
    float Span(int cells, float cellSize, Axis axis) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
    int _columnCount = 0;
    int _rowCount = 0;
    GridCorner _startCorner = GridCorner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    bool _alignLastRow = false;
};

}  // namespace veltrix::engine
