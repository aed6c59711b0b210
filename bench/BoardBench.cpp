/*
 * Plays a dense generated level on a board and times its set-up, its taps and its frames.
 * DenseLevel numbers the arrows in the order they come free, so Playing can tap 0, 1, 2 and so on
 * and release one each time. DenseBoard puts the level on the test fixture's board, and its Click
 * raises the click event directly. Playing reports percentiles of its samples as counters.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "board/GameBoard.h"
#include "engine/render/Graphics.h"
#include "engine/render/ThreadTime.h"
#include "support/board/BoardFixture.h"

// Budgets at 1,000 arrows: 50 ms to set up, 2 ms for a tap with its save, and 2 ms (p99) and 20 draw calls for a frame.
namespace veltrix {
namespace {

constexpr int kRows = 20;
/// A flight lasts about two seconds, so this keeps some twenty arrows in the air.
constexpr int kFramesPerTap = 5;
constexpr int kWarmUpTaps = 20;
// Must not exceed the smallest board's 100 arrows, as each tap uses one up.
constexpr int kTaps = 90;

/// Hooks of six cells that all point right. Each is free once those before it have left.
levels::LevelData DenseLevel(int arrowCount) {
    // 1,000 arrows give 45 rows and 23 columns. With at least 20 rows, an arrow is tapped 100
    // frames or more after the one ahead of it.
    const int rows = std::max(kRows, CeilToInt(std::sqrt(arrowCount * 2.0)));
    const int columns = (arrowCount + rows - 1) / rows;
    std::vector<std::vector<int32_t>> arrows;
    for (int i = 0; i < arrowCount; ++i) {
        // Index 0 falls in the rightmost column, with no arrow ahead of it.
        const int x = (columns - 1 - i / rows) * 4 + 1;
        const int y = i % rows * 2 + 1;
        arrows.push_back({x + 1, y + 1, x, y + 1, x, y, x + 3, y});
    }
    return test::MakeLevel(columns * 4, rows * 2, arrows);
}

class DenseBoard final : public test::BoardFixture {
public:
    explicit DenseBoard(int arrowCount) {
        Play(DenseLevel(arrowCount));
        Game().AnimateToCenterAndZoomOut({});
        RunFor(1);
    }

    static void Click(int index) {
        const Vec2 point = Board().GridToRect(CellsOf(index).back());
        Board().Gestures()->OnClick.Raise(point, board::GestureMode::Default);
    }

private:
    void TestBody() override {}
};

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Rounds the index down: of 350 frames, the 99th percentile is element 345. The list must not
    // be empty.
    return values[static_cast<size_t>(share * (values.size() - 1))];
}

void LevelSetUp(benchmark::State& state) {
    DenseBoard game(state.range(0));
    const levels::LevelData level = DenseLevel(state.range(0));
    for (auto _ : state) {
        game.Board().InitializeWithLevelData(level);
        game.RunFrames();
    }
}

void Playing(benchmark::State& state) {
    DenseBoard game(state.range(0));
    Graphics graphics;
    std::vector<double> frames;
    std::vector<double> taps;
    std::vector<double> tapsCpu;
    int drawCalls = 0;
    int tapped = 0;
    for (auto _ : state) {
        const auto tapStart = std::chrono::steady_clock::now();
        const double tapCpuStart = ThreadTime();
        game.Click(tapped++);
        tapsCpu.push_back((ThreadTime() - tapCpuStart) * 1000);
        taps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tapStart).count());
        for (int i = 0; i < kFramesPerTap; ++i) {
            const double frameStart = ThreadTime();
            game.RunFrames();
            // Frames are left out while the number of arrows in flight builds up; taps 21 to 90
            // give 350 of them.
            if (tapped > kWarmUpTaps) frames.push_back((ThreadTime() - frameStart) * 1000);
            drawCalls = std::max(drawCalls, graphics.LastFrame().drawCalls);
        }
    }
    // After 90 taps a board of 100 must have 10 left, or some samples timed a tap without a
    // flight.
    if (game.Board().RemainingArrows() != state.range(0) - tapped) state.SkipWithError("a tap released no arrow");
    state.counters["frameMsP50"] = Percentile(frames, 0.5);
    state.counters["frameMsP99"] = Percentile(frames, 0.99);
    state.counters["tapMsP50"] = Percentile(taps, 0.5);
    state.counters["tapMsP99"] = Percentile(taps, 0.99);
    state.counters["tapCpuMsP99"] = Percentile(tapsCpu, 0.99);
    state.counters["drawCallsMax"] = drawCalls;
}

BENCHMARK(LevelSetUp)->Arg(100)->Arg(1000)->Arg(4000)->Iterations(10)->Unit(benchmark::kMillisecond);
// The count is fixed because one chosen by the library could outrun the arrows.
BENCHMARK(Playing)->Arg(100)->Arg(1000)->Arg(4000)->Iterations(kTaps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix
