/*
 * Adds a swell and a shrink for each element to one shared sequence, delayed by its distance from
 * the centre. The node overload only supplies a position and a scale setter to the general one.
 */
#include "board_view/effects/BoardFinishAnimation.h"

#include "board_view/arrows/Polyline.h"
#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"

namespace veltrix::board_view {

void BoardFinishAnimation::AppendDisappear(Node* target) const {
    if (!target || IsSamePosition(target->LocalScale(), {0, 0})) return;
    // The scale is captured now, so each factor applies to the node's size before the wave, not to
    // one already animated.
    AppendDisappear(target, target->LocalPosition(),
                    [target, base = target->LocalScale()](float factor) { target->SetLocalScale(base * factor); });
}

void BoardFinishAnimation::AppendDisappear(Owner owner, Vec2 position, std::function<void(float)> setScale) const {
    if (!_sequence) return;
    static const Easing ease = game_services::curves::DefaultCurve();
    const float delay = glm::distance(position, _center) * kDelayPerUnit;
    _sequence.Insert(delay, tween::Float(owner, 1, kScale, kScaleInDuration, setScale).SetEase(ease));
    // Starts just as the swell ends, from the same factor, so the size does not jump. At 10 units
    // the element swells from 0.3 to 0.45 and is gone by 0.75.
    _sequence.Insert(delay + kScaleInDuration,
                     tween::Float(owner, kScale, 0, kScaleOutDuration, setScale).SetEase(ease));
}

}  // namespace veltrix::board_view
