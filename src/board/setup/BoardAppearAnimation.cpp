/*
 * Animates the arrows of a board into view from one shared clock. Play collects the visible
 * unsolved arrows, shrinks them to nothing and waits out the delay; Begin starts the clock, with
 * the camera zoom beside it if wanted; Update derives every arrow's length and head scale from the
 * elapsed time. Finalize forces the end state and reports completion. `_arrows`, `_durations` and
 * `_arrived` run in parallel, so one index means the same arrow in all three.
 */
#include "board/setup/BoardAppearAnimation.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "board_view/field/DotController.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::board {
namespace {

using board_view::ArrowController;

// Takes the seconds since the arrow reached full length. At 0.075 the curve is read at its middle;
// from 0.15 on the scale is exactly 1, however large the input.
float HeadScaleAt(float sinceArrival) {
    static const Curve kHeadScaleEase = ui::AnimationUtils::CreateCurve(0.42f, 1.5f, 0.67f, 1.08f);
    constexpr float kHeadTime = BoardAppearAnimation::kHeadTime;
    return sinceArrival < kHeadTime ? kHeadScaleEase.Evaluate(sinceArrival / kHeadTime) : 1;
}

}  // namespace

void BoardAppearAnimation::Play(std::span<ArrowController* const> allArrows, Options options) {
    // The earlier run is killed before its lists are refilled, or its clock would go on driving
    // the new arrows.
    _tween.Kill();
    _options = std::move(options);
    _onArrowArrived = std::exchange(_options.onArrowArrived, {});
    _arrows.clear();
    for (ArrowController* arrow : allArrows) {
        if (arrow->State() == levels::ArrowState::Solved) {
            // Solved arrows take no part in the animation; only the dots beneath them are switched
            // on.
            for (board_view::DotController* dot : arrow->GetDots()) dot->SetEnabled(true);
            continue;
        }
        if (arrow->Model().IsHidden()) continue;
        arrow->SetHidden(false);
        arrow->SetHeadScale(0);
        arrow->SetDistance(0);
        arrow->SetLength(0);
        arrow->SetColor(arrow->State());
        _arrows.emplace_back(arrow);
    }
    _durations.clear();
    for (const Ref<ArrowController>& arrow : _arrows) {
        // An arrow without corners has no run to grow and only pops its head.
        const auto runs = std::max<std::ptrdiff_t>(std::ssize(arrow->GetCornerDots()) - 1, 0);
        // Four corner dots make three runs and 0.45 seconds; from seven runs on, the cap of one
        // second applies.
        _durations.push_back(std::min(runs * kSegmentTime, kMaxLengthTime));
    }
    _arrived.assign(_arrows.size(), false);
    // Tied to both, as the arrows belong to this and the owner may go first.
    _tween = tween::DelayedCall(this, _options.delay, this, &BoardAppearAnimation::Begin).SetLink(_options.owner);
}

void BoardAppearAnimation::Begin() {
    float longest = 0;
    for (const float duration : _durations) longest = std::max(longest, duration);
    const float total = longest + kHeadTime;

    const Sequence sequence = Sequence::Create(this);
    // The zoom is decided here, not in Play, so the answer reflects the board after the delay.
    if (!_options.skipCameraZoom && _options.isCameraZoomNeeded && _options.playCameraZoom &&
        _options.isCameraZoomNeeded()) {
        sequence.Append(_options.playCameraZoom());
    }
    // The value runs linearly from 0 to `total` in `total` seconds, so it equals the elapsed time.
    // Inserted at 0, it plays alongside the zoom, not after it.
    const Tween clock = tween::Float(this, 0, total, total, [this](float elapsed) { Update(elapsed); });
    sequence.Insert(0, clock.SetEase(Ease::Linear));
    _tween = sequence.OnComplete({this, &BoardAppearAnimation::Finalize}).SetLink(_options.owner);
}

void BoardAppearAnimation::Update(float elapsed) {
    for (size_t i = 0; i < _arrows.size(); ++i) {
        ArrowController* arrow = _arrows[i].Get();
        if (!arrow) continue;
        const float duration = _durations[i];
        if (duration > 0 && elapsed < duration) {
            arrow->SetLengthLerp(elapsed / duration);
            continue;
        }
        arrow->SetLengthLerp(1);
        // This branch runs on every later frame too; the `_arrived` flag keeps the callback to one
        // call per arrow.
        NotifyArrived(i);
        arrow->SetHeadScale(HeadScaleAt(elapsed - duration));
    }
}

void BoardAppearAnimation::NotifyArrived(size_t index) {
    if (_arrived[index]) return;
    _arrived[index] = true;
    if (ArrowController* arrow = _arrows[index].Get()) _onArrowArrived(*arrow);
}

void BoardAppearAnimation::Finalize() {
    // The largest float puts every arrow past its duration, so all end at full length and head
    // scale 1, and arrivals not yet reported are reported now.
    Update(std::numeric_limits<float>::max());
    _durations.clear();
    _arrived.clear();
    _arrows.clear();
    _onArrowArrived = {};
    // The options are emptied before the callback runs, so a callback that calls Play again does
    // not have its new options wiped.
    std::exchange(_options, {}).onComplete();
}

}  // namespace veltrix::board
