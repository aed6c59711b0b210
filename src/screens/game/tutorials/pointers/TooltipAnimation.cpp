/*
 * Builds the sequences that fade a canvas group and slide a node up or down at the same time. Both
 * read the node's current height as its resting one, so they should be started while it is at rest
 * and not in mid-slide.
 */
#include "screens/game/tutorials/pointers/TooltipAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"

namespace veltrix::screens {
namespace {

namespace curves = game_services::curves;

constexpr float kDuration = 0.3f;
constexpr float kSlide = 8;
constexpr float kHideDrop = 1;

}  // namespace

TooltipAnimation::TooltipAnimation(CanvasGroup* canvasGroup, Node* rect, Node* link)
    : _canvasGroup(canvasGroup), _rect(rect), _link(link) {}

Sequence TooltipAnimation::PlayShow(bool fromBottomToTop, const Action& onStart, Action onComplete) const {
    // Runs before the resting place is read, so the callback can still move the tooltip.
    onStart();
    _canvasGroup->SetAlpha(0);
    const Vec2 rest = _rect->AnchoredPosition();
    _rect->SetAnchoredPosition(rest + Vec2(0, fromBottomToTop ? -kSlide : kSlide));

    const Sequence sequence = Sequence::Create(_link);
    sequence.Join(tween::Fade(_canvasGroup, 1, kDuration).SetEase(curves::Custom6()))
        .Join(tween::AnchorPosY(_rect, rest.y, kDuration).SetEase(curves::Custom6()))
        .OnComplete(std::move(onComplete));
    return sequence;
}

Sequence TooltipAnimation::PlayHide(bool fromTopToBottom, Action onComplete) const {
    Node* rect = _rect;
    const float restY = rect->AnchoredPosition().y;
    // The ways differ: downwards it sinks by just 1, upwards it rises by 8.
    const float endY = restY + (fromTopToBottom ? -kHideDrop : kSlide);
    const auto finish = [rect, restY, onComplete] {
        // Undoes the slide once the tooltip is invisible, so that the next show finds the true
        // resting height. This comes before `onComplete`, which may start that show.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, restY});
        onComplete();
    };
    const Sequence sequence = Sequence::Create(_link);
    sequence.Join(tween::Fade(_canvasGroup, 0, kDuration).SetEase(curves::DefaultCurve()))
        .Join(tween::AnchorPosY(rect, endY, kDuration).SetEase(curves::DefaultCurve()))
        .OnComplete({rect, finish});
    return sequence;
}

}  // namespace veltrix::screens
