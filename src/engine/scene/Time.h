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
    /// At most a third of a second, so a stall does not teleport what moves.
    static float Delta();
    static float RealDelta();
    static int64_t FrameCount();
    static float Scale();
    static void SetScale(float scale);

private:
    friend class Engine;
    static void Advance(float realDelta);
};

}  // namespace veltrix::engine
