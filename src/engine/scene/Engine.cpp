#include "engine/scene/Engine.h"

#include <array>
#include <limits>
#include <random>
#include <stdexcept>

#include <malloc.h>

#include "engine/base/Clock.h"
#include "engine/base/Preferences.h"
#include "engine/base/Problems.h"
#include "engine/base/Random.h"
#include "engine/base/Workers.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace veltrix::engine {

namespace {

enum class RunState { None, Running, Quitting };

/// The allocator's own starting thresholds for giving a block its own pages and for giving the heap's top back.
constexpr int kLargeBlockBytes = 128 * 1024;

/// Left to itself, the allocator raises those thresholds to the largest such block freed so far, and from then on
/// pictures and buffers of that size come from its heaps, whose pages stay when they are freed (about 4 MB more by the
/// first level). Fixed, each one's pages go back to the system as soon as it is freed. Fixed only as the engine starts,
/// after the window's context is made: the GL driver compiles it with about a hundred blocks just over the threshold,
/// and fixed, each of them would come as fresh pages (some 6 ms more to the first frame).
bool sHasFixedLargeBlocks = false;

void KeepLargeBlocksApart() {
    sHasFixedLargeBlocks = true;
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
#endif
}

RunState sRunState = RunState::None;

// Never freed: state may be asked for, and so registered, outside any run.
std::vector<std::function<void()>>& CleanUps() {
    static auto* cleanUps = new std::vector<std::function<void()>>();
    return *cleanUps;
}

void RunCleanUps() {
    while (!CleanUps().empty()) {
        const auto cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        Guarded(cleanUp);
    }
}

struct PhaseActions {
    std::array<std::vector<Action>, static_cast<size_t>(FramePhase::EndOfFrame) + 1> byPhase;
    std::vector<Action> fixedStep;
};

std::vector<Action>& ActionsOf(FramePhase phase) {
    return Engine::State<PhaseActions>().byPhase[static_cast<size_t>(phase)];
}

void RunAll(std::vector<Action>& actions) {
    for (size_t i = 0; i < actions.size(); ++i) Guarded(actions[i]);
    std::erase_if(actions, [](const Action& action) { return !action; });
}

void RunPhase(FramePhase phase) {
    RunAll(ActionsOf(phase));
}

void RunFixedSteps(int steps) {
    for (int i = 0; i < steps; ++i) RunAll(Engine::State<PhaseActions>().fixedStep);
}

/// The frames asked for with `RequestFrame`.
struct FrameRequests {
    /// In real time, since the frame began; asked again in every frame that needs it.
    double earliest = std::numeric_limits<double>::infinity();
    /// What the last answer of `SecondsUntilNeeded` promised would stay still.
    double stillSeconds = 0;
    bool settled = true;
};

FrameRequests& Requests() {
    return Engine::State<FrameRequests>();
}

uint64_t SceneChanges(const SceneGraph& graph) {
    return graph.StructureVersion() + Node::MoveCount();
}

}  // namespace

Engine::Engine(EngineOptions options) {
    if (sRunState != RunState::None) throw std::logic_error("An engine is already running");
    RunCleanUps();
    sRunState = RunState::Running;

    Problems::Clear();
    KeepLargeBlocksApart();
    options.manualClock ? Clock::SetManual(*options.manualClock) : Clock::UseSystem();
    std::random_device entropy;
    Random::Shared() = Random(options.seed.value_or(uint64_t{entropy()} << 32 | entropy()));
    Application::Begin(options.dataFolder);
    Preferences::Open(options.dataFolder.empty() ? "" : options.dataFolder / "preferences.json");

    // Made first, so that they outlast every other state.
    SceneGraph::Instance();
    RoutineScheduler::Instance();
}

Engine::~Engine() {
    sRunState = RunState::Quitting;
    SceneGraph& graph = SceneGraph::Instance();
    graph.NotifyQuit();
    Guarded([] { Application::Quitting().Raise(); });
    RoutineScheduler::Instance().EndAll();
    while (!graph.Roots().empty()) {
        graph.DestroyRoots(true);
        graph.FinishFrame();
    }
    Workers::Drain();
    RunCleanUps();
    Workers::Drain();
    Preferences::Save();
    sRunState = RunState::None;
}

void Engine::RunFrame(float realDeltaSeconds) {
    SceneGraph& graph = SceneGraph::Instance();
    FrameRequests& requests = Requests();
    Time::Advance(realDeltaSeconds, std::exchange(requests.stillSeconds, 0));
    requests.earliest = std::numeric_limits<double>::infinity();
    Clock::Tick(TimeSpan::FromSeconds(realDeltaSeconds));
    Scenes::RunPendingLoads();
    Workers::DeliverResults();

    Input::BeginFrame();
    RunPhase(FramePhase::Input);
    RunFixedSteps(Time::TakeFixedSteps());
    graph.RunUpdates();
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Tweens);
    RoutineScheduler::Instance().ResumeDue();
    RunPhase(FramePhase::Routines);
    const uint64_t seen = SceneChanges(graph);
    graph.RunLateUpdates();
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    RoutineScheduler::Instance().ResumeAtEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    graph.FinishFrame();
    requests.settled = SceneChanges(graph) == seen;
    Preferences::Save();
}

double Engine::SecondsUntilNeeded() {
    FrameRequests& requests = Requests();
    double seconds = requests.earliest - Time::RealNow();
    if (Scenes::IsLoading() || SceneGraph::Instance().NeedsNextFrame()) seconds = 0;
    seconds = std::max(std::min(seconds, RoutineScheduler::Instance().SecondsUntilDue()), 0.0);
    requests.stillSeconds = seconds;
    return seconds;
}

void Engine::RequestFrame(double afterRealSeconds) {
    double& earliest = Requests().earliest;
    earliest = std::min(earliest, Time::RealNow() + std::max(afterRealSeconds, 0.0));
}

bool Engine::HasFixedLargeBlocks() {
    return sHasFixedLargeBlocks;
}

bool Engine::LastFrameSettled() {
    return Requests().settled;
}

bool Engine::IsRunning() {
    return sRunState == RunState::Running;
}

void Engine::EveryFrame(FramePhase phase, Action action) {
    ActionsOf(phase).push_back(std::move(action));
}

void Engine::EveryFixedStep(Action action) {
    Engine::State<PhaseActions>().fixedStep.push_back(std::move(action));
}

void Engine::AtShutdown(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

}  // namespace veltrix::engine
