/*
 * Hides elements of the game window and supplies the tweens that reveal them. Prepare comes first,
 * then AnimateAppear; both find their state on the node, through a booster animator or a
 * CanvasGroup.
 */
#include "screens/game/appear/AppearElements.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "screens/game/appear/GameWindowBoosterAnimator.h"

namespace veltrix::screens {

void GameWindowAppearAnimatedElement::Prepare() {
    GameWindowBoosterAnimator(GetNode()).Conceal();
}

Tween GameWindowAppearAnimatedElement::AnimateAppear() {
    return GameWindowBoosterAnimator(GetNode()).AnimateAppear();
}

void GameWindowFadeInAnimatedElement::Prepare() {
    GetNode()->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
}

Tween GameWindowFadeInAnimatedElement::AnimateAppear() {
    return FadeInContent(*GetNode());
}

// Sets only the final alpha of 1, so the node must have been made transparent beforehand, as
// Prepare does.
Tween FadeInContent(Node& node) {
    constexpr float kAppearFadeDuration = 0.3f;
    return tween::Fade(node.GetOrAddComponent<CanvasGroup>(), 1, kAppearFadeDuration)
        .SetEase(Curve::CubicBezier(0.25f, 0.1f, 0.25f, 0.1f));
}

}  // namespace veltrix::screens
