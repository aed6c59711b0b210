/*
 * Times how building a BoardState and searching it for hintable arrows scale from 100 to 4,000
 * arrows, and has the library fit a complexity curve to each.
 */
#include <benchmark/benchmark.h>

#include "levels/rules/BoardRules.h"

namespace veltrix::levels {
namespace {

/// A squarish field of short arrows that all point right, so that only the last of each row is free.
LevelData Rows(int arrows) {
    // An arrow takes 3 cells by 1, so 1,000 arrows give 18 a row and a field of 54 by 56. Needs at
    // least 3 arrows, as the next line divides by this.
    const int perRow = static_cast<int>(std::sqrt(arrows / 3.0));
    LevelData level{.fieldWidth = 3 * perRow, .fieldHeight = (arrows + perRow - 1) / perRow};
    for (int i = 0; i < arrows; ++i) {
        const int x = 1 + 3 * (i % perRow);
        const int y = 1 + i / perRow;
        level.arrows.push_back({.positions = {x, y, x + 2, y}});
    }
    return level;
}

void SetUpBoardState(benchmark::State& state) {
    const LevelData level = Rows(state.range());
    for (auto _ : state) benchmark::DoNotOptimize(BoardState(level));
    state.SetComplexityN(state.range());
}

void FindHintableArrows(benchmark::State& state) {
    // Built once, outside the loop, so that only the search is timed.
    const BoardState board(Rows(state.range()));
    for (auto _ : state) benchmark::DoNotOptimize(GetHintableArrows(board));
    state.SetComplexityN(state.range());
}

BENCHMARK(SetUpBoardState)->Arg(100)->Arg(1000)->Arg(4000)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(FindHintableArrows)->Arg(100)->Arg(1000)->Arg(4000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltrix::levels
