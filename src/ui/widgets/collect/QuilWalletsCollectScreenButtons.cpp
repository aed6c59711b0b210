/*
 * Builds the collect screen's buttons and the fades that bring them in and out. Each set wires its
 * clicks in Subscribe, which first drops earlier listeners, and returns its fades as sequences for
 * the caller to run. A kill handler on each sequence writes the final state, so a fade that is cut
 * short does not leave buttons half visible or Collect locked.
 */
#include "ui/widgets/collect/QuilWalletsCollectScreenButtons.h"

#include "engine/tween/Tweens.h"
#include "ui/kit/builders/Buttons.h"
#include "ui/widgets/framework/Constants.h"

namespace veltrix::widgets {

namespace {

constexpr float kFadeInDuration = 0.4f;
// The wait between the end of the video button's fade and the moment Collect accepts taps.
constexpr float kCollectDelay = 2;
constexpr float kButtonWidth = 280;

Tween FadeGroup(CanvasGroup* group, float alpha, float duration) {
    return tween::Fade(group, alpha, duration).SetEase(Animations::DefaultCurve());
}

/// Text only, so that the video is the one main action.
ui::Element QuietCollectButton() {
    using enum WidgetsThemeColorKey;
    const auto style = std::make_shared<kit::QuilButtonStyle>();
    style->useNormalColorsWithAlpha = false;
    style->normalColors = {WidgetsCollectScreenButtonEmpty, WidgetsCollectScreenButtonEmptyText};
    style->pressedColors = {WidgetsCollectScreenButtonEmptyPressed, WidgetsCollectScreenButtonEmptyTextPressed};
    style->disabledColors = {WidgetsCollectScreenButtonEmptyDisabled, WidgetsCollectScreenButtonEmptyTextDisabled};
    // The lambda holds the shared style by value, so the style is still there when the button is
    // set up after this function returns.
    return kit::Button("common_collect", kit::Secondary).Set<kit::QuilAnimatedButton>([style](auto& button) {
        button.styleSettings = style;
        button.overrideStyle = true;
    });
}

}  // namespace

// The label starts empty and gets its text from UpdateText.
ui::Element QuilWalletsCollectScreenButtonAds::Template() {
    return kit::As<QuilWalletsCollectScreenButtonAds>(kit::Button("", kit::Green, {.icon = "ondemand_video"}));
}

void QuilWalletsCollectScreenButtonAds::UpdateText(std::string text, bool updateSize) {
    // The button's row centres icon and text together and its label shrinks to the room left, on every change of
    // size too; only the gap between them is this button's own.
    parts.icon->GetNode()->Parent()->GetComponent<LinearLayoutGroup>()->SetSpacing(iconOffsetFromText);
    // The text is set before any rebuild, so that the immediate layout measures the new text and
    // spacing.
    SetText(std::move(text));
    if (updateSize) Layout::RebuildNow(GetNode());
}

ui::Element QuilWalletsCollectScreenButtonsContentOneButton::Template() {
    using Self = QuilWalletsCollectScreenButtonsContentOneButton;
    return ui::View<Self>(&Self::Compose);
}

ui::Element QuilWalletsCollectScreenButtonsContentOneButton::Compose() {
    return ui::Column(kit::Button("common_collect").Name("Collect").Width(kButtonWidth).Into(_buttonCollect))
        .Into(_canvasGroup);
}

// This set has no video button, so the second callback is dropped. Clearing first means that a
// repeated call replaces the listener, and one tap does not collect twice.
void QuilWalletsCollectScreenButtonsContentOneButton::Subscribe(Action onCollect, Action /*onAds*/) {
    Unsubscribe();
    _buttonCollect->Clicked.Subscribe(std::move(onCollect));
}

Sequence QuilWalletsCollectScreenButtonsContentOneButton::ShowSequence() {
    return FadeTo(1, kFadeInDuration);
}

Sequence QuilWalletsCollectScreenButtonsContentOneButton::HideSequence(float duration) {
    return FadeTo(0, duration);
}

// Serves both show and hide. The kill handler writes the target alpha itself: a show stopped at
// 0.3 jumps to 1, and a hide stopped there drops to 0.
Sequence QuilWalletsCollectScreenButtonsContentOneButton::FadeTo(float alpha, float duration) {
    const Sequence sequence = Sequence::Create(this).Append(FadeGroup(_canvasGroup, alpha, duration));
    sequence.OnKill({this, [this, alpha] { SetAlpha(alpha); }});
    return sequence;
}

ui::Element QuilWalletsCollectScreenButtonsContentTwoButtons::Template() {
    using Self = QuilWalletsCollectScreenButtonsContentTwoButtons;
    return ui::View<Self>(&Self::Compose);
}

// Each button gets a canvas group of its own, because the two fade in at different times.
ui::Element QuilWalletsCollectScreenButtonsContentTwoButtons::Compose() {
    return ui::Column(
        {.spacing = 8},
        QuilWalletsCollectScreenButtonAds::Template()
            .Name("Boost")
            .Width(kButtonWidth)
            .Into(_buttonAds)
            .Into(_buttonAdsCanvasGroup),
        QuietCollectButton().Name("Collect").Width(kButtonWidth).Into(_buttonCollect).Into(_buttonCollectCanvasGroup));
}

void QuilWalletsCollectScreenButtonsContentTwoButtons::Subscribe(Action onCollect, Action onAds) {
    Unsubscribe();
    _buttonAds->Clicked.Subscribe(std::move(onAds));
    _buttonCollect->Clicked.Subscribe(std::move(onCollect));
}

void QuilWalletsCollectScreenButtonsContentTwoButtons::Unsubscribe() {
    _buttonAds->Clicked.Clear();
    _buttonCollect->Clicked.Clear();
}

void QuilWalletsCollectScreenButtonsContentTwoButtons::SetButtonsWidth(float width) {
    _buttonAds->Root()->SetWidth(width);
    _buttonCollect->GetNode()->SetWidth(width);
}

void QuilWalletsCollectScreenButtonsContentTwoButtons::SetAlpha(float alpha) {
    _buttonAdsCanvasGroup->SetAlpha(alpha);
    _buttonCollectCanvasGroup->SetAlpha(alpha);
}

// The video button fades in for 0.4, then comes a pause of 2. Collect accepts taps from 2.4 and is
// fully visible at 2.8. Nothing here lowers the alphas first, so the caller must set them to 0 for
// the fades to be seen.
Sequence QuilWalletsCollectScreenButtonsContentTwoButtons::ShowSequence() {
    // Undoes the lock below as well as finishing the fades. Without it, a sequence killed during
    // the pause would leave Collect disabled.
    const auto settle = [this] {
        _buttonCollect->SetInteractable(true);
        SetAlpha(1);
    };
    _buttonCollect->SetInteractable(false);
    const Sequence sequence = Sequence::Create(this);
    sequence.Append(FadeGroup(_buttonAdsCanvasGroup, 1, kFadeInDuration))
        .AppendInterval(kCollectDelay)
        .AppendCallback({this, [this] { _buttonCollect->SetInteractable(true); }})
        .Append(FadeGroup(_buttonCollectCanvasGroup, 1, kFadeInDuration))
        .OnKill({this, settle});
    return sequence;
}

// Join runs the second fade alongside the first, so the whole hide takes `duration` and not twice
// that.
Sequence QuilWalletsCollectScreenButtonsContentTwoButtons::HideSequence(float duration) {
    const Sequence sequence = Sequence::Create(this);
    sequence.Append(FadeGroup(_buttonAdsCanvasGroup, 0, duration))
        .Join(FadeGroup(_buttonCollectCanvasGroup, 0, duration))
        .OnKill({this, [this] { SetAlpha(0); }});
    return sequence;
}

}  // namespace veltrix::widgets
