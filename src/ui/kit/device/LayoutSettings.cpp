/*
 * Copies each settings struct onto its engine component, field by field. No field is skipped, so
 * defaults are written too and replace whatever the component held before.
 */
#include "ui/kit/device/LayoutSettings.h"

#include "engine/scene/Node.h"

namespace veltrix::kit {

void GridSettings::ApplyTo(GridLayoutGroup& grid) const {
    grid.SetPadding(padding);
    grid.SetSpacing(spacing);
    grid.SetCellSize(cellSize);
    grid.SetStartCorner(startCorner);
    grid.SetChildAlignment(childAlignment);
    grid.SetStartAxis(startAxis);
    // At most one of the two counts is passed on. FixedColumnCount with a count of 3 gives 3
    // columns and 0 rows, FixedRowCount the reverse, and Flexible writes 0 to both, which also
    // clears a limit left by settings applied earlier.
    grid.SetColumnCount(constraint == Constraint::FixedColumnCount ? constraintCount : 0);
    grid.SetRowCount(constraint == Constraint::FixedRowCount ? constraintCount : 0);
}

void LayoutElementSettings::ApplyTo(LayoutElement& element) const {
    element.SetMinWidth(minWidth);
    element.SetPreferredWidth(preferredWidth);
    element.SetFlexibleWidth(flexibleWidth);
    element.SetMinHeight(minHeight);
    element.SetPreferredHeight(preferredHeight);
    element.SetFlexibleHeight(flexibleHeight);
    element.SetLayoutPriority(layoutPriority);
}

void LayoutGroupSettings::ApplyTo(LinearLayoutGroup& group) const {
    group.SetSpacing(spacing);
    group.SetPadding(padding);
    group.SetControlChildSize(Axis::Horizontal, childControlWidth);
    group.SetControlChildSize(Axis::Vertical, childControlHeight);
    group.SetForceExpand(Axis::Horizontal, childForceExpandWidth);
    group.SetForceExpand(Axis::Vertical, childForceExpandHeight);
}

void RectTransformSettings::ApplyTo(Node& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchoredPosition);
}

}  // namespace veltrix::kit
