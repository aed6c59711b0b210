#pragma once

#include <cstdint>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

/// Frame time, in seconds since the run began. Game time follows `Scale`; real time does not. Both stand still
/// within a frame.
class Time {
public:
    static double Now();
    static double RealNow();
    /// At most a third of a second beyond a spell in which the engine knew that nothing would move, so that a stall
    /// does not teleport what moves and a still game's timers keep to real time.
    static float Delta();
    static float RealDelta();
    static int64_t FrameCount();
    /// The length of one fixed step, in real seconds.
    static float FixedDelta();
    static float Scale();
    static void SetScale(float scale);

private:
    friend class Engine;
    static void Advance(float realDelta, double stillSeconds = 0);
    /// The fixed steps that are due in this frame: real time cut into whole steps, the rest carried over.
    static int TakeFixedSteps();
};

}  // namespace veltrix::engine
