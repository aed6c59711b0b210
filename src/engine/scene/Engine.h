#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace veltrix::engine {

/// The steps of a frame, in order. Scene loads and workers' results come before them, destruction after.
enum class FramePhase { Input, Update, Tweens, Routines, LateUpdate, Layout, Draw, EndOfFrame };

struct EngineOptions {
    /// Holds "files" (persistent) and "cache". Without one, preferences stay in memory.
    std::filesystem::path dataFolder;
    /// Without one, every run differs.
    std::optional<uint64_t> seed;
    /// With one, the wall clock starts there and moves only with the frames.
    std::optional<DateTime> manualClock;
};

/// One run of the game: everything that the engine keeps is made and dropped with it. One exists at a time.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    /// Tells components of the quit, destroys all nodes, drains the workers, then drops the per-run state.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void RunFrame(float realDeltaSeconds);

    /// Real seconds from the end of the last frame until something needs another: 0 while anything moves or polls,
    /// infinity when only input, a window event or a worker's result can change what the game shows.
    static double SecondsUntilNeeded();
    /// Asks for a frame once that many real seconds have passed (0: the next frame). It holds only until the next
    /// frame, so whatever polls outside the updates and routines, which are known anyway, asks in each frame it runs.
    static void RequestFrame(double afterRealSeconds = 0);
    /// Whether the last frame ended as its late updates found it: no node moved, resized, appeared, went or was
    /// switched on or off once they began. What follows where nodes lie, such as a scroll view its content, does so
    /// in its late update, and sees a change that came later only in the next frame.
    static bool LastFrameSettled();

    /// From construction until the quit begins.
    static bool IsRunning();
    /// Whether an engine has fixed the allocator's thresholds for large blocks in this process. It does so as it
    /// starts, not before: the window's GL driver makes its context faster with the allocator's own.
    static bool HasFixedLargeBlocks();

    /// Runs the action in every frame at that phase, after the engine's own work there, while its owner lives. A still
    /// game runs no frames, so an action that must run at a time asks for its frame with `RequestFrame`.
    static void EveryFrame(FramePhase phase, Action action);
    /// Runs the action once for every `Time::FixedDelta` of real time, whatever the game's time scale, while its
    /// owner lives: none, one or several times a frame, after the input and before the updates.
    static void EveryFixedStep(Action action);

    /// This run's one `T`, made on first use and destroyed at shutdown, latest first. It stands in for a mutable
    /// static. Main thread only.
    template <class T>
    static T& State() {
        static T* instance = nullptr;
        if (!instance) {
            instance = new T();
            AtShutdown([] { delete std::exchange(instance, nullptr); });
        }
        return *instance;
    }

    /// Runs once when this run ends, after all nodes are gone; latest first.
    static void AtShutdown(std::function<void()> cleanUp);
};

}  // namespace veltrix::engine
