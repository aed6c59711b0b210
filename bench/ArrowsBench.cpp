/*
 * Times a frame in which 20 arrows move, and the building of the whole field, for 100 to 4,000
 * arrows. Both use ArrowField, whose constructor lays out the arrows, adds a camera and runs a
 * first frame. The moving benchmark builds it before its loop, so that only moves and frames are
 * timed; the set-up one builds and destroys it inside.
 */
#include <benchmark/benchmark.h>

#include "board_view/arrows/ArrowRendererView.h"
#include "board_view/field/DotController.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {
namespace {

/// Arrows of six cells and three bends, without the rest of a board.
class ArrowField {
public:
    explicit ArrowField(int count) {
        auto* view = Node::Create("Arrows")->AddComponent<ArrowRendererView>();
        for (int i = 0; i < count; ++i) {
            DotList corners;
            for (const Vec2Int& offset : {Vec2Int(0, 0), {0, 1}, {1, 1}, {1, 0}, {3, 0}}) {
                // Each arrow gets a block of 4 by 2 cells, 25 blocks to a row, so none overlap:
                // arrow 26 starts at (4, 2).
                const Vec2Int cell = Vec2Int(i % 25 * 4, i / 25 * 2) + offset;
                corners.push_back(&_dots.emplace_back(DotModel(cell, Vec2(cell), 0.08f, Color())));
            }
            arrows.push_back(
                view->AddArrow(std::make_shared<ArrowModel>(i, std::vector{ArrowPathChunk{corners, corners}})));
        }
        Node::Create("Camera")->AddComponent<Camera>()->SetOrthographicSize(400);
        engine.RunFrame(0);
    }

    Engine engine;
    Graphics graphics;
    std::vector<ArrowControllerPtr> arrows;

private:
    GameScreenColorsProvider _colors{game_data::GameScreenColorsConfig()};
    // A deque, since the arrows' corners point to its elements and emplace_back must not move
    // them.
    std::deque<DotController> _dots;
};

/// The whole board has 2 ms at 1,000 arrows.
void FrameWith20ArrowsMoving(benchmark::State& state) {
    ArrowField field(static_cast<int>(state.range(0)));
    float distance = 0;
    for (auto _ : state) {
        distance = Repeat(distance + 0.37f, 8);
        // Spreads the indices evenly over the field: 0, 5, 10 and so on up to 95 for 100 arrows.
        for (size_t i = 0; i < 20; ++i) field.arrows[i * field.arrows.size() / 20]->SetDistance(distance);
        field.engine.RunFrame(1.0f / 60);
    }
    state.counters["draw_calls"] = field.graphics.LastFrame().drawCalls;
}
BENCHMARK(FrameWith20ArrowsMoving)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

/// The whole level has 50 ms at 1,000 arrows.
void SetUpArrows(benchmark::State& state) {
    for (auto _ : state) ArrowField field(static_cast<int>(state.range(0)));
}
BENCHMARK(SetUpArrows)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::board_view
