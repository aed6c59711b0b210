/*
 * Pops one node in and out by moving, scaling and fading it together. The fade runs through a
 * canvas group, added if absent and enabled first, so `Conceal` can hide the node before
 * `AnimateAppear` takes over. Both animations take the anchored position they find as the resting
 * place, so neither may start while the other is moving the node.
 */
#include "screens/game/appear/GameWindowBoosterAnimator.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game_services/AnimationConstants.h"

namespace veltrix::screens {
namespace {

namespace curves = game_services::curves;

constexpr float kDuration = 0.3f;
constexpr float kSmallScale = 0.75f;
constexpr Vec2 kDisappearOffset{0, -20};
constexpr float kCentredPivotTolerance = 0.001f;

CanvasGroup* EnabledGroup(Node& node) {
    auto* group = node.GetOrAddComponent<CanvasGroup>();
    group->SetEnabled(true);
    return group;
}

}  // namespace

void GameWindowBoosterAnimator::Conceal() const {
    EnabledGroup(*_target)->SetAlpha(0);
}

Sequence GameWindowBoosterAnimator::AnimateAppear() const {
    CanvasGroup* group = EnabledGroup(*_target);
    _target->SetActive(true);

    const Curve& overshoot = curves::Custom6();
    Sequence sequence = Sequence::Create(_target);
    // Whatever its pivot, it seems to grow from its middle.
    const Vec2 toCentre = Vec2(0.5f) - _target->Pivot();
    // The squared distance is compared, so a pivot within about 0.03 of the middle counts as
    // centred. With pivot (0, 0) and size 100 by 100, the start lies 0.5 * 100 * 0.25 = 12.5
    // further along both axes, which keeps the middle still.
    if (toCentre.x * toCentre.x + toCentre.y * toCentre.y > kCentredPivotTolerance) {
        const Vec2 rest = _target->AnchoredPosition();
        const Vec2 start = rest + toCentre * _target->Size() * (1 - kSmallScale);
        sequence.Join(tween::AnchorPos(_target, rest, kDuration).From(start).SetEase(overshoot));
    }
    sequence.Join(tween::Scale(_target, 1, kDuration).From(kSmallScale).SetEase(overshoot));
    sequence.Join(tween::Fade(group, 1, kDuration).From(0).SetEase(curves::DefaultCurve()));
    sequence.OnComplete({group, [group] { group->SetEnabled(false); }});
    return sequence;
}

Sequence GameWindowBoosterAnimator::AnimateDisappear() const {
    if (!_target->IsActiveSelf()) return {};
    Node* target = _target;
    CanvasGroup* group = EnabledGroup(*target);
    group->SetAlpha(1);
    target->SetLocalScale(1);

    const Vec2 rest = target->AnchoredPosition();
    Sequence sequence = Sequence::Create(target);
    sequence.Join(tween::AnchorPos(target, rest + kDisappearOffset, kDuration).SetEase(Ease::InCubic));
    sequence.Join(tween::Scale(target, kSmallScale, kDuration).SetEase(Ease::InCubic));
    sequence.Join(tween::Fade(group, 0, kDuration).SetEase(curves::DefaultCurve()));
    // Position and scale are restored after hiding, so the jump back is not seen and the next
    // entrance finds the true resting place.
    const auto putAway = [target, rest] {
        target->SetActive(false);
        target->SetAnchoredPosition(rest);
        target->SetLocalScale(1);
    };
    sequence.OnComplete({target, putAway});
    return sequence;
}

}  // namespace veltrix::screens
