/*
 * Builds the swell and return of a count label as two scale tweens, one starting where the other
 * ends.
 */
#include "screens/game/stats/CountPulse.h"

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"

namespace veltrix::screens {
namespace {

constexpr float kScale = 1.15f;
constexpr float kScaleInTime = 0.3f;
constexpr float kScaleOutTime = 0.3f;
constexpr float kWriteTime = 0.025f;

}  // namespace

void InsertCountPulse(const Sequence& sequence, Node& label, float swellDuration) {
    const Curve& curve = game_services::curves::Custom8();
    // Rest is unit size rather than the current scale, so a pulse begun during another does not
    // start swollen. A mirrored label goes from (-1, 1) to (-1.15, 1.15) and back.
    const Vec2 rest{label.LocalScale().x < 0 ? -1 : 1, 1};
    sequence.Insert(0, tween::Scale(&label, rest * kScale, swellDuration).From(rest).SetEase(curve));
    sequence.Insert(swellDuration, tween::Scale(&label, rest, kScaleOutTime).SetEase(curve));
}

Sequence PlayCountChange(Owner owner, Node& label, Action writeCount) {
    const Sequence sequence = Sequence::Create(std::move(owner));
    InsertCountPulse(sequence, label, kScaleInTime);
    // The count is written at 0.025 s, early in a pulse of 0.6 s.
    return sequence.InsertCallback(kWriteTime, std::move(writeCount));
}

}  // namespace veltrix::screens
