#include "ui/kit/layout/ScrollRectExtensions.h"

#include "engine/ui/canvas/ScreenSpace.h"

namespace veltrix::kit {
namespace {

/// Content that is longer than its viewport by less than this only differs by rounding. Such content does not scroll:
/// dividing by a range near zero, or by a negative one, would give an infinite, NaN or backwards position.
constexpr float kMinScrollRange = 0.01f;

}  // namespace

void ScrollToTop(ScrollView& scroll) {
    scroll.SetNormalizedPosition({0, 1});
}

void ScrollToBottom(ScrollView& scroll) {
    scroll.SetNormalizedPosition({0, 0});
}

Rect TransformBoundsTo(const Node* source, const Node& target) {
    return source ? RectIn(target, *source) : Rect();
}

float NormalizeScrollDistance(const ScrollView& scroll, Axis axis, float distance) {
    const Node& viewport = *scroll.Viewport();
    const float range = Along(TransformBoundsTo(scroll.Content(), viewport).Size() - viewport.Size(), axis);
    return range < kMinScrollRange ? 0 : distance / range;
}

float GetVerticalNormalizedPositionOnElement(const ScrollView& scroll, const Node& target) {
    const Node& viewport = *scroll.Viewport();
    const float distance = viewport.LocalRect().Center().y - RectIn(viewport, target).Center().y;
    return Clamp01(scroll.VerticalNormalizedPosition() - NormalizeScrollDistance(scroll, Axis::Vertical, distance));
}

}  // namespace veltrix::kit
