/*
 * Sizes a target node to its label's preferred size, never below the minimum. Direct calls, layout
 * updates, and text or rect changes all end in RecalculateSize, and the localizer is listened to
 * only while the component is enabled.
 */
#include "ui/kit/text/TextFitter.h"

namespace veltrix::kit {

void TextFitter::RecalculateSize() {
    if (_updatingSize) return;
    Node& target = *targetTransform;
    const Vec2 wanted = fitMode == FitMode::Vertical ? Vec2(0, text->PreferredHeight()) : text->PreferredSize();

    // If the target is this component's own node, setting its size can lead back here through
    // OnRectSizeChanged; the flag makes that nested call return at once.
    _updatingSize = true;
    if (fitMode != FitMode::Vertical) target.SetWidth(std::max(wanted.x, minSize.x));
    if (fitMode != FitMode::Horizontal) target.SetHeight(std::max(wanted.y, minSize.y));
    _updatingSize = false;
    SizeApplied.Raise(target);
}

bool TextFitter::EnsureLocalizeComponentStarted() {
    if (!localizedComponent) return false;
    localizedComponent->Start();
    return true;
}

void TextFitter::UpdateLayout() {
    if (EnsureLocalizeComponentStarted()) RecalculateSize();
}

void TextFitter::OnEnable() {
    if (_isSubscribed || !localizedComponent) return;
    localizedComponent->Changed.Subscribe(this, &TextFitter::OnTextChanged);
    _isSubscribed = true;
}

void TextFitter::OnDisable() {
    if (!std::exchange(_isSubscribed, false)) return;
    if (localizedComponent) localizedComponent->Changed.UnsubscribeAll(this);
}

void TextFitter::OnRectSizeChanged() {
    if (applyOnDimensionChange) RecalculateSize();
}

void TextFitter::OnTextChanged() {
    if (applyOnTextChange) RecalculateSize();
}

}  // namespace veltrix::kit
