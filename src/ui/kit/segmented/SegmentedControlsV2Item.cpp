/*
 * Shows one segment and animates it on two separate sequences: one for the fade between selected
 * and deselected, one for the title's scale. `Init` resets the look without animation, and
 * `SetSelected` changes it later. A press shrinks the title; leaving the segment or being selected
 * with animation brings it back to full size.
 */
#include "ui/kit/segmented/SegmentedControlsV2Item.h"

#include "ui/kit/settings/UiElementsController.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::kit {

void SegmentedControlsV2Item::Init(SegmentedControlsV2ItemSetup setup) {
    _settings = std::move(setup);
    _sequence.Kill();
    _title.SetText(_settings.content.title);
    _title.SetColors(_settings.colors.textSelected, _settings.colors.textDeselected);
    _title.Show(_settings.isOn);
    _badge->SetColor(_settings.colors.badge);
    _badgeText->SetColor(_settings.colors.badgeText);
    SetBadge(_settings.content.badge);
}

void SegmentedControlsV2Item::SetSelected(bool isOn, bool animated) {
    // A repeated request returns before the kill, so a fade already on its way to that state runs
    // on.
    if (isOn == _title.IsSelected()) return;
    _sequence.Kill();
    if (!animated) return _title.Show(isOn);

    _sequence = SequenceOf(*this);
    _title.Fade(isOn, _sequence, _settings.selectionDuration, Constants::DefaultCurve());
    // The press may have left the title at `minScale`; at full size this does nothing.
    if (isOn) ScaleTitle(1, _settings.selectionDuration);
}

void SegmentedControlsV2Item::SetBadge(const std::optional<std::string>& value) {
    // Without a value the old text stays in the hidden label.
    if (value) _badgeText->SetText(*value);
    _badge->GetNode()->SetActive(value.has_value());
    _title.MakeRoomForBadge(value.has_value());
}

void SegmentedControlsV2Item::OnPointerDown(PointerEvent&) {
    // A selected segment gives no feedback, and a press during a running scale does not start
    // another.
    if (_title.IsSelected() || _sequenceClick) return;
    const UiElementsController* controller = _settings.uiElementsController.Get();
    if (controller && controller->Settings() && controller->Settings()->enableSegmentedControlsScaleAnimation) {
        ScaleTitle(_settings.minScale, _settings.selectionDurationIn);
    }
}

// Also in the middle of the shrink, or a quick tap that selects nothing would leave the title small.
void SegmentedControlsV2Item::OnPointerExit(PointerEvent&) {
    ScaleTitle(1, _settings.selectionDuration);
}

ui::Element SegmentedControlsV2Item::Compose() {
    return ui::Element("Segment")
        .Left()
        .Width(0)
        .Add(_title.Compose(), SegmentedLook::Badge(_badge, _badgeText))
        .Tappable(ControlTransition::None)
        .OnTap({this, [this] { _settings.onClick(); }});
}

void SegmentedControlsV2Item::ScaleTitle(float scale, float duration) {
    // `_titleScale` holds the target, not the size on screen. After a press has set it to 0.9, a
    // request for 1 replaces the shrink midway, and a second request for 1 returns here.
    if (std::exchange(_titleScale, scale) == scale) return;
    _sequenceClick.Kill();
    _sequenceClick = SequenceOf(*this);
    for (Node* label : _title.Nodes()) {
        _sequenceClick.Join(
            tween::Scale(label, ScaleKeepingMirror(*label, scale), duration).SetEase(Constants::DefaultCurve()));
    }
}

}  // namespace veltrix::kit
