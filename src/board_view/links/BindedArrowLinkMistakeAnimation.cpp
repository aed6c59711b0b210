/*
 * Plays the clash of the magnets as a quick squash and a slower return to the scale read in the
 * constructor, with a pooled burst of stars started alongside.
 */
#include "board_view/links/BindedArrowLinkMistakeAnimation.h"

#include "board_view/links/LinkEffects.h"
#include "engine/tween/Tweens.h"

namespace veltrix::board_view {

namespace {

constexpr Vec2 kSquash{0.66f, 1.12f};
constexpr float kSquashDuration = 0.05f;
constexpr float kRecoverDuration = 0.1f;

}  // namespace

BindedArrowLinkMistakeAnimation::BindedArrowLinkMistakeAnimation(Node& magnets, Node* particlesParent)
    : _magnets(magnets),
      _particlesParent(particlesParent),
      _startScale(magnets.LocalScale()),
      _stars(this, levels::ArrowMechanic::BindedArrows, static_cast<int>(LinkEffectSlot::MistakeStars)) {}

Sequence BindedArrowLinkMistakeAnimation::Play() {
    _stars.Play(_particlesParent);
    const Sequence squash = Sequence::Create(this);
    // The squash is taken from the present scale, the return from the stored one: a scale of 1
    // goes to (0.66, 1.12) and back to 1.
    squash.Append(tween::Scale(_magnets, _magnets->LocalScale() * kSquash, kSquashDuration).SetEase(Ease::OutQuad));
    squash.Append(tween::Scale(_magnets, _startScale, kRecoverDuration).SetEase(Ease::OutQuad));
    return squash;
}

}  // namespace veltrix::board_view
