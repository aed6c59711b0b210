#pragma once

#include "engine/tween/Playhead.h"

namespace veltrix::engine {

/// Advances the tweens that are in no sequence, oldest first.
class TweenRunner : public Object {
public:
    TweenRunner();
    ~TweenRunner() override;

    static void Add(std::shared_ptr<Playhead> playhead);
    static std::vector<Tween> Find(const std::function<bool(const Playhead&)>& matches);

private:
    void Step();
    void FixedStep();
    /// Keeps the frames coming while a tween moves.
    void AskForFrames();
    /// Advances those that move in the given kind of step.
    void Advance(bool fixedSteps, double delta, double realDelta);

    std::vector<std::shared_ptr<Playhead>> _playheads;
};

}  // namespace veltrix::engine
