/*
 * Builds window roots that hold the content and a hidden blackout layer side by side, so that
 * sliding the content leaves the layer in place. `Around` fills both references while composing,
 * and the fades then go through `TransitionSteps::FadeLayer`.
 */
#include "ui/kit/transitions/TransitionWindowBehaviour.h"

#include "themes/Themed.h"
#include "ui/kit/settings/ThemeKeys.h"
#include "ui/kit/transitions/TransitionSteps.h"

namespace veltrix::kit {

ui::Element TransitionWindowBehaviour::Around(ui::Element content) {
    return ui::View<TransitionWindowBehaviour>([content](TransitionWindowBehaviour& window) {
        return ui::Box(ui::Element(content).Into(window._contentRect), window.Blackout());
    });
}

void TransitionWindowBehaviour::PlayContentBlackoutFade(QuilTransitionType type, float duration, const Curve& curve) {
    // With the flag false the layer stays on after a fade in, until a fade back hides it.
    TransitionSteps::FadeLayer(_contentBlackout, type, duration, curve, _disableBlackoutAfterFadeIn);
}

void TransitionWindowBehaviour::DisableBlackout() {
    if (_contentBlackout) _contentBlackout->GetNode()->SetActive(false);
}

ui::Element TransitionWindowBehaviour::Blackout() {
    // Themed colours are applied on activation, which would be in the middle of the first fade.
    return ui::Fill(themes::ColorOf(UiElementsThemeColorKey::modal_blackout_content))
        .Name("Blackout")
        .Hidden()
        .Into(_contentBlackout);
}

ui::Element LocalTransitionWindowBehaviour::Around(ui::Element content, bool disableBlackoutAfterFadeIn) {
    const auto layout = [content](LocalTransitionWindowBehaviour& window) {
        // The layer comes first here and last in the base class, which puts it behind the content
        // instead of over it.
        return ui::Box(window.Blackout(), ui::Element(content).Into(window._contentRect));
    };
    return ui::View<LocalTransitionWindowBehaviour>(layout, disableBlackoutAfterFadeIn);
}

}  // namespace veltrix::kit
