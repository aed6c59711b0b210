/*
 * Wraps content in a modal window with a dimmed backdrop and two blackout layers, and plays the
 * fades of its transitions. On a tablet the window is a rounded card of the given size; elsewhere
 * it has square corners and no size of its own. Compose stores the layers in fields, which the
 * play methods animate and OnDisable resets.
 */
#include "ui/kit/transitions/ModalWindowBehaviour.h"

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "themes/Themed.h"
#include "ui/kit/settings/ThemeKeys.h"
#include "ui/kit/transitions/TransitionSteps.h"

namespace veltrix::kit {

namespace {

constexpr float kSheetRadius = 24;

Tween FadeGroup(CanvasGroup* group, QuilTransitionType type, float duration, const Curve& curve) {
    // A forward transition fades from 0 to 1 and the others from 1 to 0, regardless of the alpha
    // the group had before.
    const float end = TransitionSteps::IsForward(type) ? 1 : 0;
    return tween::Fade(group, end, duration).From(1 - end).SetEase(curve).SetRealTime();
}

ui::Element Blackout(UiElementsThemeColorKey key) {
    // At alpha 0 and without input, the layer neither shows nor blocks the content until a
    // transition fades it in.
    return ui::Fill(ui::Themed(key)).Name("Blackout").Alpha(0).IgnoreInput();
}

}  // namespace

ui::Element ModalWindowBehaviour::Around(ui::Element content, Vec2 tabletSize) {
    return ui::View<ModalWindowBehaviour>(
        [content, tabletSize](ModalWindowBehaviour& window) { return window.Compose(content, tabletSize); });
}

ui::Element ModalWindowBehaviour::Compose(const ui::Element& content, Vec2 tabletSize) {
    using enum UiElementsThemeColorKey;
    const bool isCard = core::ScreenUtils::IsTablet();
    const ui::PanelOptions shape{.radius = isCard ? kSheetRadius : 0};

    // The blackouts follow the content in the child list so that they are drawn over it.
    ui::Element sheet =
        ui::Panel(shape, content, Blackout(modal_blackout_content).Into(_modalContentBlackoutCanvasGroup),
                  Blackout(modal_blackout_full).Into(_modalFullBlackoutCanvasGroup))
            .Name("Sheet")
            .Into(_contentRect);
    if (isCard) sheet.Masks(false);
    ui::Element frame = ui::Panel(shape, sheet).Name("Frame").Masks(false).Into(_mask).Into(_maskGraphic);
    if (isCard) frame.Size(tabletSize.x, tabletSize.y);

    const Color dimming = themes::ColorOf(themes::CommonThemeColor::BackgroundTransparent);
    return ui::Box(ui::Fill(dimming).Name("Backdrop").Into(_background), frame);
}

void ModalWindowBehaviour::PlayBackgroundFade(QuilTransitionType type, float duration, const Curve& curve) {
    TransitionSteps::FadeLayer(_background, type, duration, curve, !core::ScreenUtils::IsTablet());
}

void ModalWindowBehaviour::PlayModalFullBlackout(QuilTransitionType type, float duration, const Curve& curve) {
    FadeGroup(_modalFullBlackoutCanvasGroup, type, duration, curve);
}

void ModalWindowBehaviour::PlayModalContentBlackout(QuilTransitionType type, float duration, const Curve& curve) {
    // A forward fade ends at 1, so the alpha is cleared on completion to uncover the content
    // again. The full blackout has no such step and keeps its end value until OnDisable.
    FadeGroup(_modalContentBlackoutCanvasGroup, type, duration, curve)
        .OnComplete({this, [this] { _modalContentBlackoutCanvasGroup->SetAlpha(0); }});
}

void ModalWindowBehaviour::SetMask(bool isOn) {
    if (_maskGraphic) _maskGraphic->SetEnabled(isOn);
    if (_mask) _mask->SetEnabled(isOn);
}

void ModalWindowBehaviour::OnDisable() {
    // Disabling can cut a transition short; without these resets a leftover scale or blackout
    // would still be there when the window is next enabled.
    if (_contentRect) _contentRect->SetLocalScale(1);
    if (_modalContentBlackoutCanvasGroup) _modalContentBlackoutCanvasGroup->SetAlpha(0);
    if (_modalFullBlackoutCanvasGroup) _modalFullBlackoutCanvasGroup->SetAlpha(0);
}

}  // namespace veltrix::kit
