#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace veltrix::engine {

namespace {

constexpr float kMaxDelta = 1.0f / 3;

struct TimeState {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frameCount = 0;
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

void Time::SetScale(float scale) {
    State().scale = std::max(scale, 0.0f);
}

void Time::Advance(float realDelta) {
    TimeState& time = State();
    time.realDelta = realDelta;
    time.delta = std::min(realDelta, kMaxDelta) * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    ++time.frameCount;
}

}  // namespace veltrix::engine
