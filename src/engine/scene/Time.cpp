#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace veltrix::engine {

namespace {

constexpr float kMaxDelta = 1.0f / 3;
constexpr float kFixedDelta = 1.0f / 50;

struct TimeState {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frameCount = 0;
    /// Real time not yet run in fixed steps.
    double fixedDebt = 0;
};

TimeState& State() {
    return Engine::State<TimeState>();
}

}  // namespace

double Time::Now() {
    return State().now;
}

double Time::RealNow() {
    return State().realNow;
}

float Time::Delta() {
    return State().delta;
}

float Time::RealDelta() {
    return State().realDelta;
}

int64_t Time::FrameCount() {
    return State().frameCount;
}

float Time::Scale() {
    return State().scale;
}

float Time::FixedDelta() {
    return kFixedDelta;
}

void Time::SetScale(float scale) {
    State().scale = std::max(scale, 0.0f);
}

void Time::Advance(float realDelta, double stillSeconds) {
    TimeState& time = State();
    time.realDelta = realDelta;
    time.delta = std::min(realDelta, static_cast<float>(kMaxDelta + stillSeconds)) * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    ++time.frameCount;
    // Bounded like the frame's delta, so that a stall or a return from the background does not replay its length.
    time.fixedDebt += std::min(realDelta, kMaxDelta);
}

int Time::TakeFixedSteps() {
    TimeState& time = State();
    // The tolerance keeps 60 frames of 1/60 s at 50 steps, whatever the rounding.
    const int steps = static_cast<int>((time.fixedDebt + 1e-6) / kFixedDelta);
    time.fixedDebt = std::max(time.fixedDebt - steps * double{kFixedDelta}, 0.0);
    return steps;
}

}  // namespace veltrix::engine
