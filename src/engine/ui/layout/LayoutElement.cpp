/*
 * Switching the flag marks the parent too, since the search upwards from an ignored node stops
 * before its group.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/Node.h"

namespace veltrix::engine {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (std::exchange(_ignoreLayout, ignore) == ignore || !GetNode()) return;
    MarkLayoutDirty();
    Layout::MarkDirty(GetNode()->Parent());
}

}  // namespace veltrix::engine
