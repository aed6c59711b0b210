#include "engine/ui/layout/BoxLayout.h"

#include "engine/scene/Node.h"

namespace veltrix::engine {

LayoutSizes BoxLayout::GetLayoutSizes(Axis axis) const {
    LayoutSizes box;
    for (const Node* child : GetNode()->Children()) {
        if (!child->IsActiveSelf()) continue;
        const bool spans = Along(child->AnchorMax() - child->AnchorMin(), axis) == 1;
        if (!spans && Layout::IsIgnored(*child)) continue;
        const LayoutSizes sizes = Layout::Measure(*child, axis);
        if (sizes.preferred <= 0) continue;
        // A child that its maximum holds back has margins that say nothing about what it needs.
        const float margins = spans && std::isinf(sizes.max) ? -Along(child->SizeDelta(), axis) : 0;
        box.min = std::max(box.min, sizes.min + margins);
        box.preferred = std::max(box.preferred, sizes.preferred + margins);
    }
    return box;
}

}  // namespace veltrix::engine
