/*
 * Times encoding a level, decoding it back, and a save manager's handling of a completed move.
 * Each benchmark builds its level with MakeLevel before the timed loop, so the loop measures the
 * storage work alone.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/scene/Engine.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "storage/Serializer.h"

namespace veltrix {
namespace {

using levels::LevelData;

/// Arrows of four corners each.
LevelData MakeLevel(int arrowCount) {
    LevelData level{.fieldWidth = 100, .fieldHeight = 100};
    // Each arrow starts one unit right of the last: i = 2 gives the corners (2, 1), (2, 3), (3,
    // 3), (3, 5).
    for (int i = 0; i < arrowCount; ++i) level.arrows.push_back({.positions = {i, 1, i, 3, i + 1, 3, i + 1, 5}});
    return level;
}

// The budget for each of these two is 0.2 ms at 1,000 arrows.
void EncodeLevel(benchmark::State& state) {
    const LevelData level = MakeLevel(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(storage::SerializeContainer(level));
}
BENCHMARK(EncodeLevel)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void DecodeLevel(benchmark::State& state) {
    const Bytes bytes = storage::SerializeContainer(MakeLevel(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(storage::DeserializeContainer<LevelData>(bytes));
}
BENCHMARK(DecodeLevel)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

/// What every tap pays: two levels encoded, and a full ring turned on disk.
void SaveMove(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("veltrix-bench-" + std::to_string(getpid()));
    {
        Engine engine({.dataFolder = folder});
        storage::LocalStorage storage({}, [] { return INT64_MAX; });
        game_data::GameSaveRegistry registry(storage);
        auto& save = registry.GetManager(game_data::GameMode::Default, "");
        const auto level = std::make_shared<LevelData>(MakeLevel(state.range(0)));
        save.Init("1", level, 3, 0);
        for (auto _ : state) save.MoveComplete(level);
    }
    // The block above has already destroyed the registry, the storage and the engine, in that
    // order, so none of them outlives its folder.
    std::filesystem::remove_all(folder);
}
// Wall time counts waits for the disk, which processor time would leave out.
BENCHMARK(SaveMove)->Arg(1000)->Iterations(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix
