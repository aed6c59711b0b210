/*
 * Lists the dots an arrow will pass, with their distances from its tail, and reveals them as the
 * model's travelled distance grows. The launch event builds the lists and starts a tween that
 * polls the distance; the completion event stops it and reveals what is left. The dot, distance
 * and flag lists run in parallel and must keep the same length.
 */
#include "board_view/arrows/ArrowSolvedDotsRevealEffect.h"

#include <algorithm>
#include <limits>

#include "board_view/field/DotController.h"
#include "engine/tween/Tweens.h"

namespace veltrix::board_view {

namespace {

constexpr float kMaxRevealSeconds = 300;
/// Room for the dots beyond the head, which are not counted beforehand.
constexpr size_t kExtensionRoom = 16;

}  // namespace

void ArrowSolvedDotsRevealEffect::Subscribe() {
    _arrow->OnLaunched.Subscribe(this, &ArrowSolvedDotsRevealEffect::OnLaunched);
}

void ArrowSolvedDotsRevealEffect::OnLaunched(bool) {
    // Dropping the subscription at once limits the effect to the first launch.
    _arrow->OnLaunched.Unsubscribe(this, &ArrowSolvedDotsRevealEffect::OnLaunched);
    _arrow->OnLaunchComplete.Subscribe(this, &ArrowSolvedDotsRevealEffect::OnLaunchComplete);

    _orderedDots.clear();
    const DotList ordered = _arrow->Model().GetOrderedDotsFromHead();
    _orderedDots.reserve(ordered.size() + kExtensionRoom);
    _orderedDots.insert(_orderedDots.end(), ordered.begin(), ordered.end());
    BuildExtendedPath();
    // Running sums of the gaps between neighbouring dots: four dots one unit apart get 0, 1, 2, 3.
    _cumFromTail.assign(_orderedDots.size(), 0);
    for (size_t i = 1; i < _orderedDots.size(); ++i) {
        _cumFromTail[i] =
            _cumFromTail[i - 1] + glm::distance(_orderedDots[i - 1]->GetPosition(), _orderedDots[i]->GetPosition());
    }
    _revealed.assign(_orderedDots.size(), false);
    _isExtended.assign(_orderedDots.size(), false);
    std::fill(_isExtended.begin() + static_cast<std::ptrdiff_t>(ordered.size()), _isExtended.end(), true);
    if (_orderedDots.empty()) return;

    // A tween rather than an update, so that it ends with the arrow and with an aborted flight.
    const auto tick = [self = Ref(this)](float) {
        if (self) self->UpdateReveal();
    };
    // The tween's own value is ignored; it serves as a clock, and its length is just an upper
    // limit for a flight.
    _updateTween = tween::Float(_arrow, 0, 1, kMaxRevealSeconds, tick).SetEase(Ease::Linear).SetTarget(_arrow);
}

void ArrowSolvedDotsRevealEffect::BuildExtendedPath() {
    if (!_boardDots || _arrow->Model().AllDots().empty()) return;
    const Vec2Int step(RoundToInt(_arrow->HeadDirection().x), RoundToInt(_arrow->HeadDirection().y));
    // A zero step would stay on the head's cell and never end the loop below.
    if (step == Vec2Int(0)) return;
    // Starts one cell past the head and stops at the first cell without a dot, so dots behind a
    // gap are not included.
    for (Vec2Int cell = _arrow->HeadDot()->GetIndex() + step; DotController* dot = _boardDots(cell); cell += step) {
        _orderedDots.push_back(dot);
    }
}

void ArrowSolvedDotsRevealEffect::UpdateReveal() {
    RevealUpTo(_arrow->Model().Distance());
}

void ArrowSolvedDotsRevealEffect::OnLaunchComplete() {
    _arrow->OnLaunchComplete.Unsubscribe(this, &ArrowSolvedDotsRevealEffect::OnLaunchComplete);
    _updateTween.Kill();
    // An infinite distance passes each remaining dot, even if the last tick fell short of them.
    RevealUpTo(std::numeric_limits<float>::infinity());
}

void ArrowSolvedDotsRevealEffect::RevealUpTo(float distance) {
    for (size_t i = 0; i < _orderedDots.size(); ++i) {
        // At a distance of 2.5, dots at 0, 1 and 2 are due and the one at 3 waits.
        if (_revealed[i] || _cumFromTail[i] > distance) continue;
        _revealed[i] = true;
        // A dot beyond the head that does not show stays so, and is never looked at again.
        if (!_isExtended[i] || _orderedDots[i]->IsEnabled()) RevealDot(*_orderedDots[i]);
    }
}

void ArrowSolvedDotsRevealEffect::RevealDot(DotController& dot) {
    dot.SetColor(GameScreenColorsProvider::Data().dotColor);
    dot.SetEnabled(true);
}

}  // namespace veltrix::board_view
