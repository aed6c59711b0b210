#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace veltrix::engine {

TweenRunner::TweenRunner() {
    Engine::EveryFrame(FramePhase::Tweens, {this, &TweenRunner::Step});
    Engine::EveryFixedStep({this, &TweenRunner::FixedStep});
    // At the end, so that a tween started or resumed anywhere in the frame counts.
    Engine::EveryFrame(FramePhase::EndOfFrame, {this, &TweenRunner::AskForFrames});
}

TweenRunner::~TweenRunner() {
    // A callback that holds its own tween's handle would keep both alive.
    for (const auto& playhead : _playheads) playhead->Kill();
}

void TweenRunner::Add(std::shared_ptr<Playhead> playhead) {
    Engine::State<TweenRunner>()._playheads.push_back(std::move(playhead));
}

std::vector<Tween> TweenRunner::Find(const std::function<bool(const Playhead&)>& matches) {
    std::vector<Tween> found;
    for (const auto& playhead : Engine::State<TweenRunner>()._playheads) {
        if (!playhead->nested && playhead->IsAlive() && matches(*playhead)) found.emplace_back(playhead);
    }
    return found;
}

void TweenRunner::Step() {
    Advance(false, Time::Delta(), Time::RealDelta());
}

void TweenRunner::FixedStep() {
    Advance(true, double{Time::FixedDelta()} * Time::Scale(), Time::FixedDelta());
}

void TweenRunner::AskForFrames() {
    // The soonest real moment at which a tween shows or calls something: a wait needs no frames until its end.
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& playhead : _playheads) {
        if (playhead->nested || playhead->IsKilled() || playhead->paused || playhead->IsComplete()) continue;
        const double speed = playhead->timeScale * (playhead->realTime ? 1 : Time::Scale());
        // Fixed steps follow real time only up to a limit a frame, so they cannot be slept through.
        const double quiet = playhead->fixedStep || speed <= 0 ? 0 : playhead->QuietFor() / speed;
        soonest = std::min(soonest, quiet);
    }
    if (soonest < std::numeric_limits<double>::infinity()) Engine::RequestFrame(soonest);
}

void TweenRunner::Advance(bool fixedSteps, double delta, double realDelta) {
    // Those that callbacks make start in the next step.
    for (size_t i = 0, count = _playheads.size(); i < count; ++i) {
        Playhead& playhead = *_playheads[i];
        if (!playhead.nested && !playhead.IsKilled() && playhead.fixedStep == fixedSteps) {
            playhead.Advance(delta, realDelta);
        }
    }
    std::erase_if(_playheads, [](const auto& playhead) { return playhead->nested || playhead->IsKilled(); });
}

}  // namespace veltrix::engine
