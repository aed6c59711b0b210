#include "board_view/arrows/ArrowSolvedDotsRevealEffect.h"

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
    _arrow->OnLaunched.Unsubscribe(this, &ArrowSolvedDotsRevealEffect::OnLaunched);
    _arrow->OnLaunchComplete.Subscribe(this, &ArrowSolvedDotsRevealEffect::OnLaunchComplete);

    const DotList ordered = _arrow->Model().GetOrderedDotsFromHead();
    _dots.reserve(ordered.size() + kExtensionRoom);
    for (DotController* dot : ordered) AddDot(dot, false);
    const Vec2Int step(RoundToInt(_arrow->HeadDirection().x), RoundToInt(_arrow->HeadDirection().y));
    // A model always has a head dot: it refuses a run of fewer than two corners.
    if (_boardDots && step != Vec2Int(0)) {
        for (Vec2Int cell = _arrow->HeadDot()->GetIndex() + step; DotController* dot = _boardDots(cell); cell += step) {
            AddDot(dot, true);
        }
    }
    if (_dots.empty()) return;

    // A tween rather than an update, so that it ends with the arrow and with an aborted flight.
    const auto tick = [self = Ref(this)](float) {
        if (self) self->RevealUpTo(self->_arrow->Model().Distance());
    };
    _updateTween = tween::Float(_arrow, 0, 1, kMaxRevealSeconds, tick).SetEase(Ease::Linear).SetTarget(_arrow);
}

void ArrowSolvedDotsRevealEffect::OnLaunchComplete() {
    _arrow->OnLaunchComplete.Unsubscribe(this, &ArrowSolvedDotsRevealEffect::OnLaunchComplete);
    _updateTween.Kill();
    RevealUpTo(std::numeric_limits<float>::infinity());
}

void ArrowSolvedDotsRevealEffect::AddDot(DotController* dot, bool isExtended) {
    float distance = 0;
    if (!_dots.empty()) {
        const PendingDot& previous = _dots.back();
        distance = previous.distanceFromTail + glm::distance(previous.dot->GetPosition(), dot->GetPosition());
    }
    _dots.push_back({dot, distance, isExtended});
}

void ArrowSolvedDotsRevealEffect::RevealUpTo(float distance) {
    while (_revealedCount < _dots.size() && _dots[_revealedCount].distanceFromTail <= distance) {
        const PendingDot& next = _dots[_revealedCount++];
        if (next.isExtended && !next.dot->IsEnabled()) continue;
        next.dot->SetColor(GameScreenColorsProvider::Data().dotColor);
        next.dot->SetEnabled(true);
    }
}

}  // namespace veltrix::board_view
