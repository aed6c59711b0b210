#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "liveops/map/common/MapDefaultLook.h"
#include "liveops/map/common/MapScrollPooled.h"

namespace veltrix {
namespace {

constexpr float kFrame = 1.0f / 60;

/// A 300-level map of 30 stages scrolled at `speed` units a frame from its bottom to its top and back, drawn each
/// frame. The aim is at most 4 ms of a frame at the 99th percentile.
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
    content->Show({.builderSettings = &settings}, false, medals, stages, 12, 4, map::MapLevelStateType::Current, 0.4f);
    content->GoToLevel(0, 0, false, nullptr);
    for (int i = 0; i < 3; ++i) engine.RunFrame(kFrame);

    const float range = content->Scroll().Content()->Height() - content->Scroll().Viewport()->Height();
    const float step = static_cast<float>(state.range(0)) / range;
    float position = 0;
    float direction = 1;
    size_t mostViews = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        position += direction * step;
        if (position > 1 || position < 0) {
            direction = -direction;
            position = std::clamp(position, 0.0f, 1.0f);
        }
        const auto start = std::chrono::steady_clock::now();
        content->Scroll().SetVerticalNormalizedPosition(position);
        engine.RunFrame(kFrame);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        mostViews = std::max(mostViews, content->Controller().VisibleViewCount());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["max_ms"] = frames.back();
    state.counters["views"] = static_cast<double>(mostViews);
    state.counters["made"] = content->Controller().Pool().CreatedCount();
}
BENCHMARK(ScrollThreeHundredLevelMap)->Arg(20)->Arg(80)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace veltrix
