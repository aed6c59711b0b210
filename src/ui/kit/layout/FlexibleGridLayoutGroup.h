#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace veltrix::kit {

/// A grid of cells like its first child, in which every row of two or more stretches over the whole width.
class FlexibleGridLayoutGroup : public LayoutGroup {
public:
    explicit FlexibleGridLayoutGroup(Vec2 spacing = {0, 0}) : _spacing(spacing) {}

    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { SetAndMarkDirty(_spacing, spacing); }
    Vec2 CellSize() const;
    int GetCellCountX(float width) const;

    LayoutSizes GetLayoutSizes(Axis axis) const override;

protected:
    void SetLayout(Axis axis) override;

private:
    float RowsHeight() const;

    Vec2 _spacing;
    mutable Vec2 _cellSize{100, 100};
};

}  // namespace veltrix::kit
