/*
 * Passes on the layout sizes of the label on the same node, with the preferred width cut to a
 * limit that is worked out again at each query. The limit is the fixed setting, or what half of
 * the bar leaves beside its centre object.
 */
#include "ui/kit/layout/MaxWidthText.h"

#include "engine/base/Log.h"

namespace veltrix::kit {

void MaxWidthText::SetStatsBar(Node* container, Node* center) {
    _statsBarContainer = container;
    _heartsObject = center;
    MarkLayoutDirty();
}

LayoutSizes MaxWidthText::GetLayoutSizes(Axis axis) const {
    if (!_textComponent) _textComponent = GetNode()->GetComponent<Label>();
    if (!_textComponent) return {};
    LayoutSizes sizes = _textComponent->GetLayoutSizes(axis);
    if (axis == Axis::Horizontal) sizes.preferred = std::min(sizes.preferred, MaxWidth());
    return sizes;
}

float MaxWidthText::MaxWidth() const {
    if (!_settings.useDynamicWidth) return _settings.staticMaxWidth;
    if (!_statsBarContainer || !_heartsObject) {
        Log::Warning("MaxWidthText: Container or center object references are not assigned!");
        return _settings.staticMaxWidth;
    }
    // A bar of 400 with a centre of 100 leaves 150 on each side, and two margins of 16 bring that
    // to 118. Margins wider than the free half give 0 rather than a negative width.
    const float freeHalf = (_statsBarContainer->Width() - _heartsObject->Width()) / 2;
    return std::max(0.0f, freeHalf - _settings.marginFromCenter - _settings.marginFromRight);
}

}  // namespace veltrix::kit
