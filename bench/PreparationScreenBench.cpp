#include <algorithm>
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "WholeGame.h"
#include "driver/Driver.h"
#include "driver/Windows.h"
#include "driver/samples/liveops/PreparationScreenSample.h"
#include "engine/render/Graphics.h"
#include "liveops/preparation/screen/EventPreparationScreenController.h"

namespace veltrix {
namespace {

using namespace preparation;
namespace fs = std::filesystem;
namespace sample = driver::preparation_sample;

/// A replay of finished steps on a served scene: the progress now and the progress shown before.
/// `drawn` draws every frame off screen, at three pixels a point, and counts the game's share of the drawing.
struct Replay {
    const sample::Scene& scene;
    int progress;
    int lastShown;
    bool drawn = false;
};

void RunOnTheWholeGame(benchmark::State& state, Vec2Int size, const Replay& replay, const fs::path& folder) {
    driver::DriverOptions options = bench::WholeGameOptions(folder);
    options.host.size = size;
    if (replay.drawn) {
        options.mode = HostMode::Offscreen;
        options.host.scale = 3;
    }
    driver::Driver driver(options);
    Graphics& graphics = driver.GetHost().GetGraphics();
    driver.Execute("progress 13");
    const BundlePtr bundle = sample::LoadBundle(replay.scene);

    std::vector<double> loads;
    std::vector<double> opens;
    std::vector<double> frames;
    // The worst single frame of each opening, the opening's own included: painted pictures that outlive a screen
    // show as the first opening being the only one with slow frames.
    std::vector<double> worst;
    // The same by the clock, which also counts what the main thread waits for, less the GL driver's share.
    std::vector<double> worstWall;
    // Every frame of the first opening by the clock, its opening included.
    std::vector<double> firstWalls;
    const auto since = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const auto gameWall = [&](std::chrono::steady_clock::time_point start) {
        return since(start) - graphics.LastFrame().deviceWallSeconds * 1000;
    };
    int replayed = 0;
    for (auto _ : state) {
        PreparationScreenEventRecord& event = sample::MakeEvent(replay.scene, replay.progress, replay.lastShown);
        const auto load = std::chrono::steady_clock::now();
        EventPreparationScreenSettings settings = sample::LoadScreen(*bundle, event);
        loads.push_back(since(load));
        ui::IWindowsManager& windows = driver::Windows(driver);
        if (replay.drawn) {
            // What ran unseen before is not the screen's to pay for.
            graphics.Capture();
            graphics.SetDrawing(true);
        }
        const auto start = std::chrono::steady_clock::now();
        auto* screen = windows.Open<EventPreparationScreenController>(std::move(settings));
        const double call = since(start);
        opens.push_back(call + driver.Step().cpuMilliseconds);
        double wall = gameWall(start);
        const bool isFirst = worst.empty();
        if (isFirst) firstWalls.push_back(wall);
        const auto step = [&] {
            const auto frameStart = std::chrono::steady_clock::now();
            frames.push_back(driver.Step().cpuMilliseconds);
            const double frameWall = gameWall(frameStart);
            wall = std::max(wall, frameWall);
            if (isFirst) firstWalls.push_back(frameWall);
        };
        const size_t firstFrame = frames.size();
        // The replay has ended once it stored the progress and the action button takes taps again. The window
        // may take a few frames to come up over the one it replaces, so an unlocked button alone is not the end.
        const auto playing = [screen, &event] {
            const ButtonWithThemedSelectionStates* button = screen->View() ? screen->View()->ActionButton() : nullptr;
            return event.LastAwardedEventProgress() != event.EventProgress() || !button || !button->IsInteractable();
        };
        for (int frame = 0; frame < 20 * 60 && playing(); ++frame) step();
        // A second more covers the last scroll.
        for (int frame = 0; frame < 60; ++frame) step();
        replayed += playing() ? 0 : 1;
        worst.push_back(std::max(opens.back(), *std::max_element(frames.begin() + firstFrame, frames.end())));
        worstWall.push_back(wall);
        graphics.SetDrawing(false);
        windows.Back();
        driver.Wait(1);
    }
    std::ranges::sort(frames);
    state.counters["load_ms_max"] = *std::ranges::max_element(loads);
    state.counters["open_ms_max"] = *std::ranges::max_element(opens);
    state.counters["replay_p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["replay_max_ms"] = frames.back();
    state.counters["first_worst_ms"] = worst.front();
    state.counters["again_worst_ms"] = *std::max_element(worst.begin() + 1, worst.end());
    state.counters["first_worst_wall_ms"] = worstWall.front();
    state.counters["again_worst_wall_ms"] = *std::max_element(worstWall.begin() + 1, worstWall.end());
    std::ranges::sort(firstWalls);
    state.counters["first_p99_wall_ms"] = firstWalls[std::min(firstWalls.size() - 1, firstWalls.size() * 99 / 100)];
    state.counters["replay_frames"] = static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
    state.counters["replays_done"] = replayed;
}

/// The preparation event screen on the whole game, on a phone and on a tablet, with the served scenes, packages and
/// balances: the game's processor time of its opening (the call and its first frame, the package already loaded, as
/// the screen sub-controller has it), and of each frame of the replay of finished steps (gift, particles, items,
/// scroll). Winter replays its third step (three items and the night), spring its first two (three items), one after
/// another. The aims are 33 ms to open and 4 ms a frame at the 99th percentile. The drawn runs add the game's share
/// of drawing, where vector pictures are painted the first time they show at a size; the worst frame of the first
/// opening and of the later ones tell apart what is painted once and what every opening pays. Pictures are painted on
/// several threads, so those worst frames are also given by the clock (`_wall_ms`, the GL driver's time left out),
/// which counts the main thread's wait for them. The loading of the
/// screen's pictures and settings from the package, which the sub-controller does before it opens the screen, is
/// reported beside them.
void OpenAndReplaySteps(benchmark::State& state, Vec2Int size, Replay replay) {
    bench::InFreshFolder("preparation-bench",
                         [&](const fs::path& folder) { RunOnTheWholeGame(state, size, replay, folder); });
}

// Each scene on each device, without and with drawing.
const bool kRegistered = [] {
    const std::pair<const char*, Vec2Int> sizes[] = {{"phone", {390, 844}}, {"tablet", {820, 1180}}};
    const std::pair<const char*, Replay> replays[] = {{"winter", {sample::kWinter, 6, 5}},
                                                      {"spring", {sample::kSpring, 6, 1}}};
    for (const bool drawn : {false, true}) {
        for (const auto& [scene, replay] : replays) {
            for (const auto& [device, size] : sizes) {
                Replay run = replay;
                run.drawn = drawn;
                const std::string name =
                    std::string("OpenAndReplaySteps/") + scene + "_" + device + (drawn ? "_drawn" : "");
                benchmark::RegisterBenchmark(
                    name.c_str(), [size, run](benchmark::State& state) { OpenAndReplaySteps(state, size, run); })
                    ->Iterations(3)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    return true;
}();

}  // namespace
}  // namespace veltrix
