#include "board/setup/BoardAppearAnimation.h"

#include <limits>
#include <utility>

#include "board_view/field/DotController.h"
#include "engine/tween/Tweens.h"

namespace veltrix::board {
namespace {

using board_view::ArrowController;

float HeadScaleAt(float sinceArrival) {
    static const Curve kHeadScaleEase = Curve::CubicBezier(0.42f, 1.5f, 0.67f, 1.08f);
    constexpr float kHeadTime = BoardAppearAnimation::kHeadTime;
    return sinceArrival < kHeadTime ? kHeadScaleEase.Evaluate(sinceArrival / kHeadTime) : 1;
}

}  // namespace

void BoardAppearAnimation::Play(std::span<ArrowController* const> allArrows, Options options) {
    _tween.Kill();
    _options = std::move(options);
    _growths.clear();
    for (ArrowController* arrow : allArrows) {
        if (arrow->State() == levels::ArrowState::Solved) {
            for (board_view::DotController* dot : arrow->GetDots()) dot->SetEnabled(true);
            continue;
        }
        if (arrow->Model().IsHidden()) continue;
        arrow->SetHeadScale(0);
        arrow->SetDistance(0);
        arrow->SetLength(0);
        arrow->SetColor(arrow->State());
        // An arrow without corners has no run to grow and only pops its head.
        const auto runs = std::max<std::ptrdiff_t>(std::ssize(arrow->GetCornerDots()) - 1, 0);
        _growths.push_back({arrow, std::min(runs * kSegmentTime, kMaxLengthTime)});
    }
    _tween = tween::DelayedCall(_options.delay, {this, &BoardAppearAnimation::Begin});
}

void BoardAppearAnimation::Begin() {
    float total = kHeadTime;
    for (const Growth& growth : _growths) total = std::max(total, growth.duration + kHeadTime);

    const Sequence sequence = Sequence::Create(this);
    if (_options.playCameraZoom) sequence.Insert(0, _options.playCameraZoom());
    const Tween clock = tween::Float(this, 0, total, total, [this](float elapsed) { Update(elapsed); });
    sequence.Insert(0, clock.SetEase(Ease::Linear));
    _tween = sequence.OnComplete({this, &BoardAppearAnimation::Finalize});
}

void BoardAppearAnimation::Update(float elapsed) {
    for (Growth& growth : _growths) {
        if (!growth.arrow) continue;
        if (elapsed < growth.duration) {
            growth.arrow->SetLengthLerp(elapsed / growth.duration);
            continue;
        }
        growth.arrow->SetLengthLerp(1);
        if (!std::exchange(growth.hasArrived, true)) _options.onArrowArrived(*growth.arrow);
        growth.arrow->SetHeadScale(HeadScaleAt(elapsed - growth.duration));
    }
}

void BoardAppearAnimation::Finalize() {
    Update(std::numeric_limits<float>::max());
    _growths.clear();
    std::exchange(_options, {}).onComplete();
}

}  // namespace veltrix::board
