/*
 * Turns the insets, anchors and sizes gathered for an element into a node's rectangle and its
 * layout components. Each axis is resolved separately into anchors, pivot, position and size, and
 * the two are then joined into the node's two-dimensional values. The limits come after that,
 * because they depend on whether the axis turned out stretched. A layout component is added only
 * when a span or the flex calls for it.
 */
#include "engine/ui/builder/Placement.h"

#include "engine/scene/Node.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutElement.h"

namespace veltrix::ui {
namespace {

using Span = Placement::Span;

/// A span as a node's rectangle holds it.
struct Frame {
    Vec2 anchors{0, 1};
    float pivot = 0.5f;
    float position = 0;
    float sizeDelta = 0;

    bool IsStretched() const { return anchors.x != anchors.y; }
};

bool IsPinned(const Span& span) {
    return span.low || span.high || span.anchors;
}

Vec2 AnchorsOf(const Span& span) {
    if (span.anchors) return *span.anchors;
    // A single inset anchors to its own side: 0 for low, 1 for high.
    if (span.low.has_value() != span.high.has_value()) return span.low ? Vec2(0) : Vec2(1);
    // With a size or hug this centres the span, even if both insets are given, and then neither
    // inset moves it.
    return span.size || span.hug ? Vec2(0.5f) : Vec2(0, 1);
}

Frame Resolve(const Span& span, std::optional<float> pivot) {
    Frame frame{.anchors = AnchorsOf(span)};
    const float low = span.low.value_or(0);
    const float high = span.high.value_or(0);
    frame.pivot = pivot.value_or(frame.IsStretched() ? 0.5f : frame.anchors.x);
    if (frame.IsStretched()) {
        // Insets of 10 and 30 give a size delta of -40 and, at pivot 0.5, a position of -10: a
        // parent 200 wide leaves 10 to 170.
        frame.sizeDelta = -low - high;
        frame.position = low + frame.sizeDelta * frame.pivot;
        return frame;
    }
    frame.sizeDelta = span.size.value_or(0);
    if (span.low && !span.high) frame.position = low + frame.sizeDelta * frame.pivot;
    // Measured back from the far edge: high 10, size 100 and pivot 0.5 give -60, while pivot 1
    // gives -10.
    if (span.high && !span.low) frame.position = -high - frame.sizeDelta * (1 - frame.pivot);
    return frame;
}

void AddLimits(Node& node, Axis axis, const Span& span, const Frame& frame) {
    const bool isHorizontal = axis == Axis::Horizontal;
    const auto element = [&] { return node.GetOrAddComponent<LayoutElement>(); };
    if (span.min) isHorizontal ? element()->SetMinWidth(*span.min) : element()->SetMinHeight(*span.min);
    if (span.preferred) {
        isHorizontal ? element()->SetPreferredWidth(*span.preferred) : element()->SetPreferredHeight(*span.preferred);
    }
    if (span.max) node.GetOrAddComponent<SizeLimit>()->SetMax(axis, *span.max);

    if (frame.IsStretched()) return;
    if (span.size) return element()->SetSizing(axis, Sizing::Fixed);
    if (span.hug) element()->SetSizing(axis, Sizing::Hug);
    // Reached without a size too, as with one inset alone, so the content decides the length.
    node.GetOrAddComponent<ContentSizeFitter>()->SetFit(axis, SizeFit::PreferredSize);
}

}  // namespace

void Placement::ApplyTo(Node& node) const {
    const Frame across = Resolve(x, pivot ? std::optional(pivot->x) : std::nullopt);
    const Frame upwards = Resolve(y, pivot ? std::optional(pivot->y) : std::nullopt);
    node.SetAnchors({across.anchors.x, upwards.anchors.x}, {across.anchors.y, upwards.anchors.y});
    node.SetPivot({across.pivot, upwards.pivot});
    node.SetSizeDelta({across.sizeDelta, upwards.sizeDelta});
    node.SetAnchoredPosition(Vec2(across.position, upwards.position) + offset);

    AddLimits(node, Axis::Horizontal, x, across);
    AddLimits(node, Axis::Vertical, y, upwards);
    if (IsPinned(x) || IsPinned(y)) node.GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);
    if (flex > 0) {
        auto* element = node.GetOrAddComponent<LayoutElement>();
        element->SetFlexibleWidth(flex);
        element->SetFlexibleHeight(flex);
    }
}

}  // namespace veltrix::ui
