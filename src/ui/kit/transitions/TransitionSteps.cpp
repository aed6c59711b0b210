/*
 * Supplies the slides and the fade that the transitions combine, with the checks on type and
 * direction. A slide in ends at position zero and a slide out is reset to it, so zero is where
 * content is expected to rest.
 */
#include "ui/kit/transitions/TransitionSteps.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"

namespace veltrix::kit {

bool TransitionSteps::IsForward(QuilTransitionType type) {
    if (type != QuilTransitionType::Forward && type != QuilTransitionType::Back) throw std::out_of_range("type");
    return type == QuilTransitionType::Forward;
}

Vec2 TransitionSteps::Travel(QuilTransitionDirection direction, Vec2 size) {
    switch (direction) {
        case QuilTransitionDirection::FromLeftToRight: return {size.x, 0};
        case QuilTransitionDirection::FromRightToLeft: return {-size.x, 0};
        case QuilTransitionDirection::UpToDown: return {0, -size.y};
        case QuilTransitionDirection::DownToUp: return {0, size.y};
    }
    return {0, 0};
}

void TransitionSteps::SlideIn(Node& content, Vec2 start, const Curve& curve, Action onComplete) {
    content.SetAnchoredPosition(start);
    tween::AnchorPos(&content, {0, 0}, kDuration).SetEase(curve).SetRealTime().OnComplete(std::move(onComplete));
}

void TransitionSteps::SlideOut(Node& content, Vec2 end, const Curve& curve, Action onComplete) {
    // The reset follows `onComplete`, or the content would jump back into view before its window
    // is hidden. The reference is tested because the callback may destroy the content.
    const auto finish = [moved = Ref(&content), onComplete] {
        onComplete();
        if (moved) moved->SetAnchoredPosition({0, 0});
    };
    tween::AnchorPos(&content, end, kDuration).SetEase(curve).SetRealTime().OnComplete({&content, finish});
}

void TransitionSteps::FadeLayer(Graphic* layer, QuilTransitionType type, float duration, const Curve& curve,
                                bool hideAfterFadeIn) {
    if (!layer) return;
    const bool isForward = IsForward(type);
    // The alpha of a fade under way must not be taken for the layer's own.
    tween::Kill(layer, true);
    const float alpha = layer->Alpha();
    // Has to come after the kill, whose completion can run an earlier `finish` that hides the
    // layer.
    layer->GetNode()->SetActive(true);
    if (isForward) layer->SetAlpha(0);

    // A layer of alpha 0.6 fades from 0 to 0.6 or from 0.6 to 0, and is set to 0.6 either way, so
    // that the next fade reads the right value.
    const auto finish = [layer, alpha, hides = !isForward || hideAfterFadeIn] {
        layer->SetAlpha(alpha);
        if (hides) layer->GetNode()->SetActive(false);
    };
    tween::Fade(layer, isForward ? alpha : 0, duration).SetEase(curve).SetRealTime().OnComplete({layer, finish});
}

}  // namespace veltrix::kit
