/*
 * Derives the node's vertical position from its parent's height and keeps it current as the
 * percentages, the orientation or the safe area change. Calculate both renews the subscriptions
 * and places the node, so its event handlers simply lead back to it.
 */
#include "ui/framework/effects/PercentOfParentHeight.h"

namespace veltrix::ui {

void PercentOfParentHeight::SetPercent(float percent) {
    if (std::exchange(_percent, percent) != percent) Calculate();
}

void PercentOfParentHeight::SetPercentOnLandscape(float percent) {
    if (std::exchange(_percentOnLandscape, percent) != percent) Calculate();
}

void PercentOfParentHeight::SetChangeOnLandscape(bool change) {
    if (std::exchange(_changeOnLandscape, change) != change) Calculate();
}

void PercentOfParentHeight::Calculate() {
    if (_safeArea) {
        // Dropping the old subscription first keeps repeated calls from stacking up. It is renewed
        // only until the safe area has been applied.
        _safeArea->Applied().Unsubscribe(this, &PercentOfParentHeight::Calculate);
        if (!_safeArea->IsApplied()) _safeArea->Applied().Subscribe(this, &PercentOfParentHeight::Calculate);
    }
    // Comes before the parent check, so a node without a parent still follows the orientation.
    FollowOrientation();

    Node& node = *GetNode();
    if (!node.Parent()) return;
    const bool isLandscape = _changeOnLandscape && _windowsManager &&
                             !Overlaps(_windowsManager->Orientation(), QuilScreenOrientation::Portrait);
    const float height = node.Parent()->Height();
    float y = (isLandscape ? _percentOnLandscape : _percent) * height / 100;
    if (_safeArea && _safeArea->IsApplied() && _safeArea->Bottom()) y += _safeArea->Bottom()->Height();
    // The anchor's own height is taken off: 25 percent of 800 is 200, and with an anchor at 0.5
    // the position becomes 200 - 400 = -200.
    node.SetAnchoredPosition({node.AnchoredPosition().x, y - height * node.AnchorMin().y});
}

void PercentOfParentHeight::FollowOrientation() {
    if (!_windowsManager) _windowsManager = GetNode()->GetComponentInParent<IWindowsManager>();
    if (!_windowsManager) return;
    Event<QuilScreenOrientation>& changed = _windowsManager->OrientationChanged();
    changed.Unsubscribe(this, &PercentOfParentHeight::OnOrientationChanged);
    if (_changeOnLandscape) changed.Subscribe(this, &PercentOfParentHeight::OnOrientationChanged);
}

}  // namespace veltrix::ui
