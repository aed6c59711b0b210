/*
 * Flies a mechanic's icon from the widget to a disc, then lets the whole element settle from a
 * slightly larger size. Compose fills the references that Animate works on, so the element must be
 * composed first. Animate sets the starting state at once and returns the sequence that leads away
 * from it.
 */
#include "screens/win/mechanic/MechanicProgressWidgetFlyInController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "themes/Palette.h"
#include "ui/kit/buttons/MultiGraphicsButton.h"

namespace veltrix::screens {

namespace {

constexpr float kFlightDuration = 0.4f;
constexpr float kArrivalScale = 1.2f;
constexpr int kPathSubdivisions = 10;

/// An arc that swings out to the left on its way down.
std::vector<Vec2> FlightPath(Vec2 start, Vec2 end) {
    // From (0, 300) to (0, 0) the control point is (-90, 100) and the bulge about (-64, -35), so
    // the icon passes near (-64, 190), (-90, 100) and (-64, 40).
    const Vec2 control(end.x - 0.3f * glm::distance(start, end), end.y + (start.y - end.y) / 3);
    const Vec2 bulge = 0.70710677f * (control - (start + end) / 2.0f);
    return {glm::mix(start, end, 0.25f) + bulge, control, glm::mix(start, end, 0.75f) + bulge, end};
}

}  // namespace

ui::Element MechanicProgressWidgetFlyInController::Template() {
    return ui::View<MechanicProgressWidgetFlyInController>(&MechanicProgressWidgetFlyInController::Compose);
}

ui::Element MechanicProgressWidgetFlyInController::Compose() {
    ui::Element outline = ui::Panel({.color = palette::kGold, .radius = ui::kRound, .stroke = 3}).Inset(-2);
    ui::Element disc = ui::Panel({.radius = ui::kRound}, outline.Into(_backgroundOutlineImage));
    // The group holds the disc and its outline but not the icon, which stays visible while they
    // fade in.
    return ui::Box(disc.Into(_backgroundImage).Into(_backgroundGroup), ui::Picture().Size(34).Into(_iconImage))
        .Size(48)
        .IgnoreInput();
}

Vec2 MechanicProgressWidgetFlyInController::ScaleToMatch(const Node& target, const Node& source) {
    // A source of size 68 at scale 1 gives a target of size 34 the scale 2 under an unscaled
    // parent. Neither divisor may be zero.
    return source.Size() * source.LossyScale() / (target.Parent()->LossyScale() * target.Size());
}

Sequence MechanicProgressWidgetFlyInController::Animate(const Image& widgetIcon, SpritePtr background) {
    Node* const icon = _iconImage->GetNode();
    Node* const disc = _backgroundImage->GetNode();
    _iconImage->SetSprite(widgetIcon.GetSprite());
    _backgroundImage->SetSprite(std::move(background));
    _backgroundGroup->SetAlpha(0);
    disc->SetLocalScale(0);
    // Set before ScaleToMatch, whose result depends on the scale above the icon.
    GetNode()->SetLocalScale(kArrivalScale);
    icon->SetLocalScale(ScaleToMatch(*icon, *widgetIcon.GetNode()));
    icon->SetPosition(widgetIcon.GetNode()->Position());
    if (auto* const button = GetNode()->GetComponentInParent<kit::MultiGraphicsButtonWithRegistration>()) {
        button->RegisterGraphic(_iconImage);
    }

    const std::vector<Vec2> path = FlightPath(icon->Position(), disc->Position());
    const float half = kFlightDuration / 2;
    // The flight takes 0.4 s, the disc grows and fades in from 0.2 s, and the settling ends at
    // 0.65 s, when the outline goes.
    return Sequence::Create(this)
        .Append(tween::Scale(icon, 1, kFlightDuration))
        .Join(tween::Path(icon, path, kFlightDuration, tween::PathType::CatmullRom, kPathSubdivisions)
                  .SetEase(Ease::InOutSine))
        .Insert(half, tween::Scale(disc, 1, half))
        .Insert(half, tween::Fade(_backgroundGroup, 1, half))
        .Append(tween::Scale(GetNode(), 1, 0.25f).SetEase(Ease::OutBack))
        .AppendCallback({this, [this] { _backgroundOutlineImage->SetEnabled(false); }});
}

}  // namespace veltrix::screens
