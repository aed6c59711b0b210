/*
 * Times the dots' view on its own: DotsSetUp fills a new node and destroys it in each pass, while
 * DotsFrame adds its dots once and times only a call on one dot and the frame after it.
 */
#include <benchmark/benchmark.h>

#include "board_view/field/DotsRenderView.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {
namespace {

// Returns the last dot added, or null for a count of 0.
DotController* AddDots(Node& node, int count) {
    auto* view = node.AddComponent<DotsRenderView>();
    DotController* last = nullptr;
    for (int i = 0; i < count; ++i) {
        // Rows of 200: dot 399 is at (199, 1).
        const Vec2Int cell(i % 200, i / 200);
        last = view->AddDot({cell, cell, 0.08f, Color::Black(), true});
    }
    return last;
}

void DotsSetUp(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        Node* node = Node::Create("Dots");
        AddDots(*node, static_cast<int>(state.range(0)));
        // Counts towards the time, and keeps a pass from adding to the dots of the one before.
        Destroy(node);
        engine.RunFrame(1.0f / 60);
    }
}
BENCHMARK(DotsSetUp)->Arg(8000)->Unit(benchmark::kMillisecond);

// The worst case, at the end of a level: every dot shows, and one changes in each frame.
void DotsFrame(benchmark::State& state) {
    Engine engine;
    DotController* dot = AddDots(*Node::Create("Dots"), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        dot->SetEnabled(true);
        engine.RunFrame(1.0f / 60);
    }
}
BENCHMARK(DotsFrame)->Arg(800)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::board_view
