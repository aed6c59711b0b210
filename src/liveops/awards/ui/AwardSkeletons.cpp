/*
 * Draws placeholder shapes in place of an award's picture and sweeps a light across each one.
 * SkeletonsController owns the shapes and a no-connection icon, and its SetState decides which of
 * them are seen; the nodes passed to SetData are hidden while placeholders are up and shown again
 * after. Each AwardSkeleton keeps a single tween, first a delayed sweep and then an endless loop
 * that takes its place. Compose fills the references to the graphics, so a template must be built
 * before the other methods are called.
 */
#include "liveops/awards/ui/AwardSkeletons.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "liveops/awards/ui/Palette.h"
#include "liveops/awards/ui/UiExtensions.h"
#include "themes/Themed.h"
#include "themes/components/ThemedGraphics.h"

namespace veltrix::awards {

namespace {

constexpr float kLightWidth = 36;

/// The themed colour that the template gave the graphic, so that another key stays through a change of theme.
themes::ThemedColorCommon* ThemedColorOf(Image* image) {
    return image ? image->GetNode()->GetComponent<themes::ThemedColorCommon>() : nullptr;
}

}  // namespace

ui::Element AwardSkeleton::Template(Shape shape) {
    return ui::View<AwardSkeleton>([shape](AwardSkeleton& skeleton) { return skeleton.Compose(shape); });
}

// The shape's sweep values are copied to fields because SetData and SetScale may change them
// later, and each tween reads the fields when it is made.
ui::Element AwardSkeleton::Compose(Shape shape) {
    _from = shape.from;
    _to = shape.to;
    _duration = shape.duration;
    _delay = shape.delay;
    // The panel masks its child, so the light is seen only where it crosses the shape and can wait
    // out of sight beyond its edge.
    return ui::Panel({.color = ui::Themed(AwardsThemeColorsKey::awards_skeleton), .radius = shape.radius})
        .Into(_background)
        .Size(shape.size.x, shape.size.y)
        .Offset(shape.offset.x, shape.offset.y)
        .Masks()
        .Add(ui::Fill(ui::Themed(AwardsThemeColorsKey::awards_skeleton_light))
                 .Width(kLightWidth)
                 .Top(0)
                 .Bottom(0)
                 .Offset(shape.from, 0)
                 .Into(_light))
        .Name("Skeleton");
}

// A negative duration or delay keeps the shape's own value, while zero replaces it. A call during
// the delayed first sweep leaves that sweep as it is, but the loop after it picks up the new
// duration.
void AwardSkeleton::SetData(const AwardSkeletonData* data) {
    if (!data) return;
    OverrideKey(ThemedColorOf(_background), data->BackgroundColorKey);
    OverrideKey(ThemedColorOf(_light), data->LightColorKey);
    if (data->Duration >= 0) _duration = data->Duration;
    if (data->Delay >= 0) _delay = data->Delay;
}

// Scales from the recorded layout, not from the current one, so calls do not build up. With `from`
// at -80, a factor of 0.5 gives -40, and a later factor of 2 gives -160, not -80.
void AwardSkeleton::SetScale(float factor) {
    if (!_needScale) return;
    Node* rect = GetNode();
    Node* background = _background->GetNode();
    Node* light = _light->GetNode();
    // Recorded at the first call only. A position or size that other code sets after that is
    // overwritten by the next call.
    if (!_originalState) {
        _originalState = OriginalState{.rect = {rect->AnchoredPosition(), rect->SizeDelta()},
                                       .background = {background->AnchoredPosition(), background->SizeDelta()},
                                       .light = {light->AnchoredPosition(), light->SizeDelta()},
                                       .from = _from,
                                       .to = _to};
    }
    const OriginalState& original = *_originalState;
    const auto place = [factor](Node* node, const Placement& placement) {
        node->SetAnchoredPosition(placement.position * factor);
        node->SetSizeDelta(placement.size * factor);
    };
    place(rect, original.rect);
    // Background and root may be the same node, which has already been placed.
    if (background != rect) place(background, original.background);
    place(light, original.light);
    _from = original.from * factor;
    _to = original.to * factor;
    // Replaces the position that `place` has just given the light. If the layout was recorded in
    // mid-sweep, that x was only where the light happened to be.
    light->SetAnchoredPosition({_from, 0});
}

void AwardSkeleton::StartAnimation() {
    Node* light = _light->GetNode();
    // Must be read before the light is moved below, as StopAnimation puts the light back here.
    _lightStartPosition = light->AnchoredPosition();
    _tween.Kill();
    // Holds the light at the start of its path while the delay runs.
    light->SetAnchoredPosition({_from, light->AnchoredPosition().y});
    // The first sweep waits; the ones after it follow at once.
    _tween = Sequence::Create(this)
                 .AppendInterval(_delay)
                 .Append(tween::AnchorPosX(light, _to, _duration).From(TweenValue(_from)))
                 .AppendCallback({this,
                                  [this] {
                                      // The loop is stored in the same field as the sequence that
                                      // started it, so one Kill in StopAnimation ends whichever is
                                      // running.
                                      _tween = tween::AnchorPosX(_light->GetNode(), _to, _duration)
                                                   .From(TweenValue(_from))
                                                   .SetLoops(-1)
                                                   .SetLink(GetNode());
                                  }})
                 .SetLink(GetNode());
}

// May be called on a skeleton that never started: there is then no recorded position, and the
// light stays where it is.
void AwardSkeleton::StopAnimation() {
    _tween.Kill();
    if (_lightStartPosition) _light->GetNode()->SetAnchoredPosition(*_lightStartPosition);
}

ui::Element SkeletonsController::Template(Vec2 size, std::vector<AwardSkeleton::Shape> shapes) {
    return ui::View<SkeletonsController>(
        [size, shapes](SkeletonsController& controller) { return controller.Compose(size, shapes); });
}

ui::Element SkeletonsController::Compose(Vec2 size, std::vector<AwardSkeleton::Shape> shapes) {
    return ui::Box(
               ui::Each(shapes,
                        [&](const AwardSkeleton::Shape& shape) {
                            // Shapes and icon start hidden, which matches the initial state None;
                            // SetState brings them up.
                            return AwardSkeleton::Template(shape).Hidden().Into(_skeletons);
                        }),
               ui::Icon("wifi_off", 28, ui::Themed(AwardsThemeColorsKey::awards_no_wifi)).Hidden().Into(_noWifiIcon))
        .Size(size.x, size.y)
        .IgnoreInput()
        .Name("Skeletons");
}

// The list of nodes to hide is taken even when there is no data, so the placeholders work with the
// template's colours alone.
void SkeletonsController::SetData(const AwardSkeletonData* data, std::vector<Ref<Node>> hideOnActivate) {
    _hideOnActivate = std::move(hideOnActivate);
    if (!data) return;
    OverrideKey(ThemedColorOf(_noWifiIcon), data->NoWifiColorKey);
    for (const Ref<AwardSkeleton>& skeleton : _skeletons) skeleton->SetData(data);
}

// Asking for the current state again does nothing, so a repeated Loading does not restart the
// sweep. Going from Loading to NoWifi keeps the shapes up, stops their light and adds the icon;
// going back removes the icon and starts the light again.
void SkeletonsController::SetState(StubCellState state) {
    if (state == _currentState) return;
    const StubCellState previous = std::exchange(_currentState, state);
    switch (state) {
        case StubCellState::Loading:
            if (previous == StubCellState::NoWifi) ShowNoWifi(false);
            ActivateSkeletons();
            for (const Ref<AwardSkeleton>& skeleton : _skeletons) skeleton->StartAnimation();
            break;
        case StubCellState::NoWifi:
            ActivateSkeletons();
            if (previous == StubCellState::Loading) {
                for (const Ref<AwardSkeleton>& skeleton : _skeletons) skeleton->StopAnimation();
            }
            ShowNoWifi(true);
            break;
        case StubCellState::Off:
        case StubCellState::None:
            if (previous == StubCellState::NoWifi) ShowNoWifi(false);
            // In None the placeholders are not up, so the nodes they would cover keep whatever
            // visibility they have.
            if (previous != StubCellState::None) DeactivateSkeletons();
            break;
    }
}

void SkeletonsController::SetScale(float factor) {
    for (const Ref<AwardSkeleton>& skeleton : _skeletons) skeleton->SetScale(factor);
    if (!_needScaleNoWifi) return;
    Node* icon = _noWifiIcon->GetNode();
    // As with the skeletons, the first call records the icon's layout and later factors apply to
    // that record.
    if (!_originalNoWifi) _originalNoWifi = std::pair{icon->AnchoredPosition(), icon->SizeDelta()};
    icon->SetAnchoredPosition(_originalNoWifi->first * factor);
    icon->SetSizeDelta(_originalNoWifi->second * factor);
}

// Entries in the list may be null and are skipped.
void SkeletonsController::ActivateSkeletons() {
    for (const Ref<Node>& node : _hideOnActivate) {
        if (node) node->SetActive(false);
    }
    for (const Ref<AwardSkeleton>& skeleton : _skeletons) skeleton->GetNode()->SetActive(true);
}

void SkeletonsController::DeactivateSkeletons() {
    for (const Ref<Node>& node : _hideOnActivate) {
        if (node) node->SetActive(true);
    }
    for (const Ref<AwardSkeleton>& skeleton : _skeletons) {
        // Stopped before it is hidden, so the light is back at its resting place when the shape is
        // next shown.
        skeleton->StopAnimation();
        skeleton->GetNode()->SetActive(false);
    }
}

void SkeletonsController::ShowNoWifi(bool shown) {
    _noWifiIcon->GetNode()->SetActive(shown);
}

}  // namespace veltrix::awards
