/*
 * Helpers that resize rectangles in place and swap the key behind a themed colour.
 */
#include "liveops/awards/ui/UiExtensions.h"

#include "themes/components/ThemedGraphics.h"

namespace veltrix::awards {

void ApplyScale(Node* rect, float factor, bool includeHierarchy) {
    if (!rect) return;
    rect->SetAnchoredPosition(rect->AnchoredPosition() * factor);
    rect->SetSizeDelta(rect->SizeDelta() * factor);
    if (!includeHierarchy) return;
    // Children are scaled by the same plain factor, not by one multiplied at each level.
    for (Node* child : rect->Children()) ApplyScale(child, factor, true);
}

void OverrideKey(themes::ThemedColorCommon* themed, std::string_view colorKey) {
    if (!themed || colorKey.empty()) return;
    themed->SetKey(std::string(colorKey));
    themed->Reapply();
}

}  // namespace veltrix::awards
