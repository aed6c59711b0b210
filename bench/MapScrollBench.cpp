#include <algorithm>
#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "WholeGame.h"
#include "driver/Windows.h"
#include "engine/render/Graphics.h"
#include "engine/render/ThreadTime.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "liveops/map/common/MapDefaultLook.h"
#include "liveops/map/common/MapScrollPooled.h"
#include "liveops/map/ui/MapSimpleEventScreenVc.h"

namespace veltrix {
namespace {

constexpr float kFrame = 1.0f / 60;

double P99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

/// A 300-level map of 30 stages scrolled at `speed` units a frame from its bottom to its top and back, drawn each
/// frame. The aim is at most 4 ms of the game's processor time a frame at the 99th percentile; the time by the
/// clock is given beside it, and on a loaded machine it holds the time that other programs took.
void ScrollThreeHundredLevelMap(benchmark::State& state) {
    Engine engine;
    Graphics graphics;
    const map::MapBuilderPooledSettings settings = map::MapDefaultLook::Settings();
    Node* screen = ui::Layer(0, ui::Box()).Build(nullptr);
    engine.RunFrame(kFrame);
    map::MapScrollContentPooled* content = map::MapScrollContentPooled::Create(screen);
    engine.RunFrame(kFrame);
    const std::vector<uint32_t> stages(30, 10);
    std::vector<uint32_t> medals;
    for (uint32_t s = 0; s < stages.size(); ++s) medals.push_back(s * 10 + 9);
    content->Show({.builderSettings = std::make_shared<const map::MapBuilderPooledSettings>(settings)}, false, medals,
                  stages, 12, 4, map::MapLevelStateType::Current, 0.4f);
    content->GoToLevel(0, 0, false, nullptr);
    for (int i = 0; i < 3; ++i) engine.RunFrame(kFrame);

    const float range = content->Scroll().Content()->Height() - content->Scroll().Viewport()->Height();
    const float step = static_cast<float>(state.range(0)) / range;
    float position = 0;
    float direction = 1;
    size_t mostViews = 0;
    std::vector<double> frames;
    std::vector<double> wall;
    for (auto _ : state) {
        position += direction * step;
        if (position > 1 || position < 0) {
            direction = -direction;
            position = std::clamp(position, 0.0f, 1.0f);
        }
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = engine::ThreadTime();
        content->Scroll().SetVerticalNormalizedPosition(position);
        engine.RunFrame(kFrame);
        frames.push_back((engine::ThreadTime() - cpuStart) * 1000);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        mostViews = std::max(mostViews, content->Controller().VisibleViewCount());
    }
    state.counters["p99_ms"] = P99(frames);
    state.counters["max_ms"] = *std::ranges::max_element(frames);
    state.counters["wall_p99_ms"] = P99(wall);
    state.counters["views"] = static_cast<double>(mostViews);
    state.counters["made"] = content->Controller().Pool().CreatedCount();
}
BENCHMARK(ScrollThreeHundredLevelMap)->Arg(20)->Arg(80)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(2);

/// The map event's screen on the whole game, on a phone and a tablet, over a 300-level map of 30 stages: the game's
/// processor time of its opening (the call and its first frame), of each frame of the stage step (the medal flies
/// off, the padlock opens, the map scrolls 1.5 s, the next level lights) and of each frame of a fling from the bottom
/// to the top at 400 units a frame. The aims are 33 ms to open and 4 ms a frame at the 99th percentile.
void OpenStepAndScroll(benchmark::State& state, Vec2Int size, const std::filesystem::path& folder) {
    driver::DriverOptions options = bench::WholeGameOptions(folder);
    options.host.size = size;
    driver::Driver driver(options);
    driver.Execute("progress 13");
    const auto settings = std::make_shared<const map::MapBuilderPooledSettings>(map::MapDefaultLook::Settings());
    std::vector<double> opens;
    std::vector<double> steps;
    std::vector<double> scrolls;
    for (auto _ : state) {
        map::MapSimpleScreenProgress progress;
        progress.levelsByStage.assign(30, 10);
        for (uint32_t s = 0; s < 30; ++s) progress.medalsByLevels.push_back(s * 10 + 9);
        // The tenth stage just won: the map opens on its last level.
        progress.stage = 9;
        progress.local = 9;
        progress.global = 99;
        progress.isUnwatchedStageChange = progress.isUnwatchedAward = true;
        map::MapSimpleEventScreenSettings open(nullptr, {settings, 30}, "bench", false, false);
        open.Preview = std::move(progress);
        ui::IWindowsManager& windows = driver::Windows(driver);
        const auto start = std::chrono::steady_clock::now();
        auto* screen = windows.Open<map::MapSimpleEventScreenVc>(std::move(open));
        const double call = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        opens.push_back(call + driver.Step().cpuMilliseconds);
        for (int frame = 0; frame < 4 * 60 && screen->IsStepAnimationPlaying(); ++frame) {
            steps.push_back(driver.Step().cpuMilliseconds);
        }
        map::MapScrollContentPooled& map = *screen->ScrollContent();
        const float range = map.Scroll().Content()->Height() - map.Scroll().Viewport()->Height();
        map.Scroll().SetVerticalNormalizedPosition(0);
        driver.Step();
        // Bottom to top at 400 units a frame; a map no taller than its window has nothing to fling.
        const int flingFrames = range > 0 ? static_cast<int>(std::ceil(range / 400)) : 0;
        for (int frame = 1; frame <= flingFrames; ++frame) {
            const float position = std::min(1.0f, static_cast<float>(frame) * 400 / range);
            map.Scroll().SetVerticalNormalizedPosition(position);
            scrolls.push_back(driver.Step().cpuMilliseconds);
        }
        windows.Back();
        driver.Wait(1);
    }
    state.counters["open_ms_max"] = *std::ranges::max_element(opens);
    state.counters["step_p99_ms"] = P99(steps);
    state.counters["step_frames"] = static_cast<double>(steps.size()) / static_cast<double>(state.iterations());
    state.counters["scroll_p99_ms"] = P99(scrolls);
    state.counters["scroll_frames"] = static_cast<double>(scrolls.size()) / static_cast<double>(state.iterations());
}

const bool kRegistered = [] {
    const std::pair<const char*, Vec2Int> sizes[] = {{"phone", {390, 844}}, {"tablet", {820, 1180}}};
    for (const auto& [device, size] : sizes) {
        const std::string name = std::string("MapEventScreen/") + device;
        benchmark::RegisterBenchmark(name.c_str(),
                                     [size](benchmark::State& state) {
                                         bench::InFreshFolder("map-bench", [&](const std::filesystem::path& folder) {
                                             OpenStepAndScroll(state, size, folder);
                                         });
                                     })
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace veltrix
