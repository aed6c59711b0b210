/*
 * Runs the card as one chain of tweens, fed by the progress data and by the appearance of the
 * current and the next mechanic. Initialize fetches these, Show paints the starting state, and
 * LaunchAnimation continues from the slider's value, so they have to be called in that order. A
 * completed segment adds OpenPadlock and FlyIcon, and the latter goes on to SwitchToNext or
 * Collapse. The whole chain is composed at launch while its callbacks run later, so changes that
 * belong to a certain moment sit in callbacks.
 */
#include "screens/win/mechanic/MechanicProgressWidgetController.h"

#include "core/container/ProjectContext.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "game_data/tutorials/MechanicProgressDataProvider.h"
#include "screens/win/layout/WinScreenNextButtonRightPoint.h"
#include "screens/win/mechanic/MechanicProgressWidgetFlyInController.h"

namespace veltrix::screens {

using core::ProjectContext;

namespace {

constexpr float kProgressDuration = 0.5f;
constexpr float kStepDuration = 0.3f;
constexpr float kCrossFadeDuration = 0.25f;
constexpr float kFlareDuration = 0.35f;
constexpr float kFlareMargin = 50;

}  // namespace

ui::Element MechanicProgressWidgetController::Template() {
    return ui::View<MechanicProgressWidgetController>(&MechanicProgressWidgetController::Compose);
}

ui::Element MechanicProgressWidgetController::Compose() {
    const ui::Element backing = ui::Panel({.radius = kCornerRadius});
    ui::Element flare =
        ui::Panel({.color = Color::White().WithAlpha(0.55f), .softness = 14}).Size(48, 160).Rotation(-20);
    // The hidden spare lies under the current background, so that fading the current one out
    // uncovers it. The flare has a backing of its own above both.
    const ui::Element background =
        ui::Box(ui::Element(backing).Hidden().Into(_backgroundForFade), ui::Element(backing).Into(_background),
                ui::Element(backing).Masks(false).Add(flare.Name("Flare").Hidden().Into(_flare)));

    ui::Element locker =
        ui::Box(ui::Picture("win/padlock_shackle").Into(_lockerShackle), ui::Picture("win/padlock_body"));
    // The centred pivot lets the padlock swell in place when OpenPadlock scales it.
    locker.Name("Padlock").Size(24).Anchor({0.9f, 0.12f}).Pivot({0.5f, 0.5f}).Into(_locker);
    return ComposeCard(background, "win_screen_new_mechanic",
                       ui::Box(ui::Picture().Size(48).Offset(-2, 2).Into(_mechanicIcon), locker));
}

void MechanicProgressWidgetController::Initialize(widgets::WidgetDataPtr) {
    _dataProvider = ProjectContext::Require<game_data::MechanicProgressDataProvider>();
    const auto& config = ProjectContext::Require<MechanicProgressWinScreenWidgetConfig>();
    // Either entry may be null: without this one the card keeps the look it was built with, and
    // without the next one FlyIcon folds the card away.
    _appearanceData = config.TryGetEntry(_dataProvider->TargetMechanic());
    if (const auto next = _dataProvider->NextTargetMechanic()) _nextAppearanceData = config.TryGetEntry(*next);
}

void MechanicProgressWidgetController::Show() {
    // Once the animation has been launched, showing the card again must not rewind the bar, the
    // text or the icon to the start.
    if (!_hasLaunchedAnimation) {
        _flare->SetActive(false);
        _slider->SetValue(_dataProvider->ProgressFrom());
        SetLevelsText(_dataProvider->LevelFrom(), _dataProvider->SegmentLength());
        if (_appearanceData) {
            if (SpritePtr icon = _appearanceData->icon.Load()) _mechanicIcon->SetSprite(std::move(icon));
            if (SpritePtr background = _appearanceData->widgetBackground.Load()) {
                _background->SetSprite(std::move(background));
                // White leaves the picture untinted. Without a picture the panel keeps its own
                // colour.
                _background->SetColor(Color::White());
            }
        }
    }
    InvokeOnShow();
}

void MechanicProgressWidgetController::LaunchAnimation(Action onComplete) {
    _hasLaunchedAnimation = true;
    const auto setValue = [this](float value) { _slider->SetValue(value); };
    // Runs after the bar has filled: from level 3 of 10 the text turns to 4 of 10.
    const auto countLevel = [this] { SetLevelsText(_dataProvider->LevelFrom() + 1, _dataProvider->SegmentLength()); };
    const Sequence sequence =
        Sequence::Create(this)
            .Append(tween::Float(this, _slider->Value(), _dataProvider->ProgressTo(), kProgressDuration, setValue))
            .AppendCallback({this, countLevel});
    // Below 1 the animation ends with the bar and the text. Otherwise `onComplete` waits for the
    // unlocking as well.
    if (_dataProvider->ProgressTo() >= 1) sequence.Append(OpenPadlock()).Append(FlyIcon());
    sequence.SetTarget(GetNode()).OnComplete(std::move(onComplete));
}

Sequence MechanicProgressWidgetController::OpenPadlock() {
    // Takes 0.8 seconds: 0.3 to swell and lift the shackle, a rest of 0.1, and 0.4 to shrink and
    // fade. It leaves the padlock transparent with its shackle up, which FlyIcon undoes if another
    // mechanic follows.
    return Sequence::Create(this)
        .Append(tween::Scale(_locker->GetNode(), 1.2f, kStepDuration))
        .Join(tween::LocalMoveY(_lockerShackle, 3, kStepDuration))
        .AppendInterval(0.1f)
        .Append(tween::Scale(_locker->GetNode(), 1, 0.4f))
        .Join(tween::Fade(_locker, 0, 0.4f));
}

Sequence MechanicProgressWidgetController::FlyIcon() {
    Node* const anchor = WinScreenNextButtonRightPoint::RectTransform();
    // Without an enabled marker there is nowhere to fly to: the card then neither turns to the
    // next mechanic nor folds away.
    if (!anchor) return {};
    const Ref flyIn =
        ui::Build<MechanicProgressWidgetFlyInController>(anchor, MechanicProgressWidgetFlyInController::Template());
    const Sequence flight =
        flyIn->Animate(*_mechanicIcon, _appearanceData ? _appearanceData->buttonIconBackground.Load() : nullptr);
    // This runs at launch, 1.3 seconds before the flight's turn comes (0.5 for the bar, 0.8 for
    // the padlock), so the flying icon has to stay hidden until then.
    flyIn->GetNode()->SetActive(false);

    // Hides the card's icon in the same step that shows the flying one, so that the icon is not
    // seen twice.
    const auto takeOff = [this, flyIn] {
        _mechanicIcon->SetAlpha(0);
        flyIn->GetNode()->SetActive(true);
    };
    const Sequence sequence = Sequence::Create(this).AppendCallback({this, takeOff}).Append(flight);
    if (!_nextAppearanceData) return sequence.Append(Collapse());
    // The switch starts together with the flight, and the padlock returns after both are done. The
    // shackle drops last, when the padlock is visible again and can be seen to close.
    return sequence.Join(SwitchToNext())
        .Append(tween::Scale(_locker->GetNode(), 1, kStepDuration))
        .Join(tween::Fade(_locker, 1, kStepDuration))
        .Append(tween::LocalMoveY(_lockerShackle, 0, 0.1f));
}

Sequence MechanicProgressWidgetController::SwitchToNext() {
    const auto layNextBackground = [this] {
        // FlyIcon gets here just with a next entry, so the pointer needs no check.
        _backgroundForFade->SetSprite(_nextAppearanceData->widgetBackground.Load());
        _backgroundForFade->GetNode()->SetActive(true);
    };
    // The fades take 0.25 seconds and the flare 0.35, all from the same start, so ShowNextMechanic
    // swaps the contents when the group has already been transparent for 0.1.
    return Sequence::Create(this)
        .AppendCallback({this, layNextBackground})
        .Append(tween::Fade(_elementsGroup, 0, kCrossFadeDuration))
        .Join(tween::Fade(_background, 0, kCrossFadeDuration))
        .Join(SweepFlare())
        .AppendCallback({this, &MechanicProgressWidgetController::ShowNextMechanic})
        .Append(tween::Fade(_elementsGroup, 1, kStepDuration))
        .Join(tween::Fade(_mechanicIcon, 1, kStepDuration))
        .Join(tween::Scale(_mechanicIcon->GetNode(), 1, kStepDuration).SetEase(Ease::OutBack));
}

void MechanicProgressWidgetController::ShowNextMechanic() {
    // Transparent and at half size is where the closing fade and scale of SwitchToNext begin.
    _mechanicIcon->SetColor(Color::White().WithAlpha(0));
    _mechanicIcon->GetNode()->SetLocalScale(0.5f);
    if (SpritePtr icon = _nextAppearanceData->icon.Load()) _mechanicIcon->SetSprite(std::move(icon));
    _slider->SetValue(0);
    // With no length for the next segment the text stays as it was.
    if (_dataProvider->NextSegmentLength() > 0) SetLevelsText(0, _dataProvider->NextSegmentLength());
}

Sequence MechanicProgressWidgetController::SweepFlare() {
    // Half of both widths puts the flare just past the edge: a parent of 300 and a flare of 48
    // give 174, and 224 with the margin. The tilt widens the flare from 24 to about 50 on either
    // side of its middle, which the margin covers.
    const float end = (_flare->Parent()->Width() + _flare->Width()) / 2 + kFlareMargin;
    return Sequence::Create(this)
        .AppendCallback({this, [this] { _flare->SetActive(true); }})
        .Append(tween::AnchorPosX(_flare, end, kFlareDuration).From(-end).SetEase(Ease::Linear))
        .AppendCallback({this, [this] { _flare->SetActive(false); }});
}

Sequence MechanicProgressWidgetController::Collapse() {
    const auto setMin = [this](float height) { _layoutElement->SetMinHeight(height); };
    const auto setPreferred = [this](float height) { _layoutElement->SetPreferredHeight(height); };
    const auto leave = [this] {
        GetNode()->SetActive(false);
        // An inactive card reports no height of its own: the screen lays its list out again without it.
        InvokeHeightChanged();
    };
    // The card fades first and then closes its gap, 0.3 seconds each. Both heights shrink
    // together, since a minimum left standing would hold the gap open.
    return Sequence::Create(this)
        .Append(tween::Fade(_group, 0, kStepDuration))
        .Append(tween::Float(this, _layoutElement->MinHeight(), -10, kStepDuration, setMin))
        .Join(tween::Float(this, _layoutElement->PreferredHeight(), 0, kStepDuration, setPreferred))
        .AppendCallback({this, leave});
}

}  // namespace veltrix::screens
