#pragma once

#include <vector>

#include "engine/scene/Routine.h"

namespace veltrix::engine {

/// One started routine, with those that it is awaiting.
struct RoutineRun {
    Owner owner;
    Routine root;
    /// Outermost first. Each frame after the first is owned by the one before it.
    std::vector<Routine::Frame> frames;
    Wait wait;
    int64_t waitingSinceFrame = 0;
    double deadline = 0;
    bool stepping = false;
    bool ended = false;
};

/// Advances the routines for the frame loop.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    RoutineHandle Start(Owner owner, Routine routine);
    void ResumeDue();
    void ResumeAtEndOfFrame();
    void EndAll();
    /// Real seconds until a routine is due: 0 when one waits for a frame or polls.
    double SecondsUntilDue() const;

    static void End(RoutineRun& run);

private:
    static void Step(RoutineRun& run);
    static bool DropOrphanedFrames(RoutineRun& run);
    static bool IsDue(RoutineRun& run);
    static double SecondsUntilDue(const RoutineRun& run, int depth);

    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace veltrix::engine
