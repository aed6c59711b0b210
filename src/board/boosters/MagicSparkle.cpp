/*
 * Flies one flare along a closed-form loop and swaps its effects on landing. StartFly first
 * completes any flight still running, then drives the node through FlightPoint; the landing paints
 * the arrow before the caller hears of it. The flare is reusable, and its node stays active after
 * landing so that cloud and tail can fade, until Reset turns it off.
 */
#include "board/boosters/MagicSparkle.h"

#include "board/boosters/MagicEffects.h"
#include "engine/tween/Tweens.h"

namespace veltrix::board {
namespace {

/// How far beyond its arrow a flare turns back.
float Overshoot(float distance) {
    if (distance <= 5) return 2;
    return distance <= 8 ? 3 : 4;
}

/// Along half an ellipse that bulges to the right of the way.
Vec2 ArcPoint(Vec2 from, Vec2 to, float widthFactor, float share) {
    const float length = glm::distance(from, to);
    const float width = std::max(length / 4, 0.5f) * widthFactor;
    // The angle runs from pi down to 0, so share 0 gives `from` and share 1 gives `to`. From (0,
    // 0) to (8, 0) the width is 2 and the halfway point (4, -2).
    const float angle = (1 - share) * kPi;
    const Vec2 offset(length / 2 * std::cos(angle), -width * std::sin(angle));
    return (from + to) / 2.0f + Rotated(offset, AngleOf(to - from));
}

}  // namespace

MagicSparkle* MagicSparkle::Create(Node& parent, const MagicWandSettings& settings) {
    Node& root = *Node::Create("Flare", &parent, false);
    auto* flare = root.AddComponent<MagicSparkle>(settings);
    flare->_tail = BoosterBaseVfx::Create(root, "Tail", magic::Tail(0.8f));
    flare->_core = BoosterBaseVfx::Create(root, "Core", magic::Star(1.4f));
    flare->_cloud = BoosterBaseVfx::Create(root, "Cloud", magic::Burst(2.6f, 9), 1);
    return flare;
}

// The flight is two arcs, out to a point beyond the target and back to it. From (0, 0) to (4, 0)
// the far point is (6, 0), reached at t = 0.5. The way back heads left, so its right is the other
// side, and the two arcs form a loop.
Vec2 MagicSparkle::FlightPoint(Vec2 nest, Vec2 target, float widthFactor, float t) {
    const Vec2 farVertex = target + Normalized(target - nest) * Overshoot(glm::distance(nest, target));
    const float halves = 2 * SmoothStep(0, 1, t);
    return halves < 1 ? ArcPoint(nest, farVertex, widthFactor, halves)
                      : ArcPoint(farVertex, target, widthFactor, halves - 1);
}

void MagicSparkle::StartFly(board_view::ArrowController* arrow, Vec2 nestPosition, Vec2 targetPosition,
                            Action onComplete) {
    // A flare that is needed again before it has landed must still paint its arrow.
    _flight.Kill(true);
    // Set only after the kill, because Land paints whatever arrow is held here.
    _arrow = arrow;
    GetNode()->SetPosition(nestPosition);
    GetNode()->SetActive(true);
    _cloud->HideImmediate();
    _core->ShowImmediate();
    _tail->ShowImmediate();

    const auto place = [this, nestPosition, targetPosition](float t) {
        GetNode()->SetPosition(FlightPoint(nestPosition, targetPosition, _settings.sparklesEllipceHeightFactor, t));
    };
    // Linear, since FlightPoint already eases the time.
    _flight = tween::Float(this, 0, 1, _settings.smallFlareFlightDuration, place)
                  .SetEase(Ease::Linear)
                  .OnComplete({this, [this, onComplete] {
                                   Land();
                                   onComplete();
                               }});
}

void MagicSparkle::Land() {
    _core->HideImmediate();
    _tail->BurnOut(_settings.wandTailDisableDelaySec);
    _cloud->ShowImmediate();
    HighlightArrow();
}

void MagicSparkle::HighlightArrow() {
    if (_arrow) _arrow->PaintForMagicRelease();
}

// Unlike the kill in StartFly, this one does not complete the flight: no arrow is painted and no
// callback runs.
void MagicSparkle::Reset() {
    _flight.Kill();
    GetNode()->SetActive(false);
    for (BoosterBaseVfx* piece : {_core, _tail, _cloud}) piece->HideImmediate();
}

}  // namespace veltrix::board
