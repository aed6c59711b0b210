#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace veltrix::engine {

/// Asks for room for the largest child, and leaves the children to their anchors. Children that ignore layout count
/// only on an axis along which they span the box.
class BoxLayout : public LayoutComponent, public ILayoutElement {
public:
    LayoutSizes GetLayoutSizes(Axis axis) const override;

protected:
    void OnChildrenChanged() override { MarkLayoutDirty(); }
};

}  // namespace veltrix::engine
