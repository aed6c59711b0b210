#include <benchmark/benchmark.h>

#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"

namespace veltrix {
namespace {

constexpr int kCellCount = 100;

/// 300 graphics, all on the screen: a panel, an icon and a label in each cell.
class BusyScreen {
public:
    BusyScreen() {
        const auto cell = [this](int index) {
            return ui::Row({.spacing = 4}, ui::Icon(index % 2 ? "star" : "favorite", 16),
                           ui::Text(fmt::format("Item {}", index), {.size = 12}).Into(labels))
                .Background({.color = Color::Hex(0xF1F4FC), .radius = 8});
        };
        ui::Layer(0, ui::Grid({.columns = 4, .cell = {0, 28}, .spacing = {4, 4}, .padding = 8},
                              ui::Repeated(kCellCount, cell))
                         .Into(grid))
            .Build(nullptr);
        for (int i = 0; i < 3; ++i) _engine.RunFrame(kFrame);
    }

    /// `change` runs before each frame, with its number.
    void Run(benchmark::State& state, const std::function<void(int)>& change) {
        int frame = 0;
        int framesDrawn = 0;
        int drawCalls = 0;
        for (auto _ : state) {
            change(++frame);
            _engine.RunFrame(kFrame);
            framesDrawn += _graphics.LastFrame().wasDrawn;
            drawCalls = std::max(drawCalls, _graphics.LastFrame().drawCalls);
        }
        state.counters["framesDrawn"] = framesDrawn;
        state.counters["drawCallsMax"] = drawCalls;
    }

    Ref<Node> grid;
    std::vector<Ref<Label>> labels;

private:
    static constexpr float kFrame = 1.0f / 60;

    Engine _engine;
    Graphics _graphics;
};

/// The aim is 0 frames drawn.
void StillScreen(benchmark::State& state) {
    BusyScreen().Run(state, [](int) {});
}
BENCHMARK(StillScreen)->Unit(benchmark::kMillisecond);

/// The aim, here and below, is at most 10 draw calls and 1 ms.
void Moving300LabelsAndImages(benchmark::State& state) {
    BusyScreen screen;
    screen.Run(state, [&](int frame) { screen.grid->SetAnchoredPosition({0, frame % 8}); });
}
BENCHMARK(Moving300LabelsAndImages)->Unit(benchmark::kMillisecond);

void CounterAmong300LabelsAndImages(benchmark::State& state) {
    BusyScreen screen;
    screen.Run(state, [&](int frame) { screen.labels[7]->SetText(std::to_string(frame)); });
}
BENCHMARK(CounterAmong300LabelsAndImages)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix
