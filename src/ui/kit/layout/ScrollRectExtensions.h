#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/ScrollView.h"

namespace veltrix::kit {

void ScrollToTop(ScrollView& scroll);
void ScrollToBottom(ScrollView& scroll);

/// The upright box around the source in the target's space; empty without a source.
Rect TransformBoundsTo(const Node* source, const Node& target);
/// As a share of how far the content can scroll; 0 when it cannot.
float NormalizeScrollDistance(const ScrollView& scroll, Axis axis, float distance);
/// The position that brings the target nearest to the middle of the viewport.
float GetVerticalNormalizedPositionOnElement(const ScrollView& scroll, const Node& target);

}  // namespace veltrix::kit
