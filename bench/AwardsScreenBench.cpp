#include <algorithm>
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "WholeGame.h"
#include "core/screen/ScreenUtils.h"
#include "driver/Driver.h"
#include "driver/Windows.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/backend/AwardsMetaManager.h"
#include "liveops/awards/screen/AwardsScreenVc.h"

namespace veltrix {
namespace {

using namespace awards;
namespace fs = std::filesystem;

constexpr int kAwards = 500;
constexpr int kEventAwards = 6;
constexpr uint32_t kEventIds[kEventAwards] = {1101, 1107, 1108, 2001, 2002, 2003};
/// Units a frame: a brisk flick.
constexpr float kScrollSpeed = 40;

/// Cups from January 2024 on, one a month, and the events' trophies: `kAwards` in all, each known to the catalog.
void Grant(AwardsManager& manager) {
    for (int i = 0; i < kAwards - kEventAwards; ++i) {
        const int year = 2024 + i / 12;
        const int month = 1 + i % 12;
        const auto id = static_cast<uint32_t>(year * 100 + month);
        manager.ClaimAward(ClaimAwardModel(id, AwardType::Challenge, false, DateTime::From(year, month, 2)));
        manager.SetChallengeAwardValues(ChallengeAwardValueModel(id, i % 31, 31));
    }
    for (uint32_t id : kEventIds) manager.ClaimAward(ClaimAwardModel(id, AwardType::Event, false));
}

void RunOnTheWholeGame(benchmark::State& state, const fs::path& folder) {
    driver::Driver driver(bench::WholeGameOptions(folder));
    driver.Execute("progress 13");
    AwardsManager& manager = *AwardsManager::Instance();
    Grant(manager);
    manager.UpdateAwardsCatalogForced();
    driver.WaitUntil([&] { return manager.IsCatalogWasLoaded() && !manager.MetaManager()->IsUpdating(); },
                     "the catalog", 20);

    std::vector<double> opens;
    std::vector<double> frames;
    double worstMargin = 0;
    for (auto _ : state) {
        ui::IWindowsManager& windows = driver::Windows(driver);
        const auto start = std::chrono::steady_clock::now();
        AwardsScreenVc* window = windows.Open<AwardsScreenVc>(AwardsScreenData{}, core::ScreenUtils::IsTablet());
        const double call = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        opens.push_back(call + driver.Step().cpuMilliseconds);
        driver.Wait(1);

        kit::RecyclingScrollView& list = window->Content().Viewer().CurrentTab()->Scroller();
        const float end = list.ScrollSize();
        for (float position = 0; position <= end; position += kScrollSpeed) {
            list.SetScrollPosition(position);
            frames.push_back(driver.Step().cpuMilliseconds);
            const float top = list.ScrollPosition();
            const float bottom = top + list.ViewportSize();
            for (kit::RecyclingCell* cell : list.ActiveCellViews()) {
                const float cellStart = list.CellStart(cell->DataIndex());
                const float cellEnd = cellStart + list.CellSize(cell->DataIndex());
                worstMargin = std::max({worstMargin, double(top - cellEnd), double(cellStart - bottom)});
            }
        }
        window->OnDone();
        driver.Wait(1);
    }
    std::ranges::sort(frames);
    state.counters["open_ms_max"] = *std::ranges::max_element(opens);
    state.counters["scroll_p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["scroll_max_ms"] = frames.back();
    state.counters["farthest_view_from_viewport"] = worstMargin;
}

/// The awards window with 500 awards, on the whole game: the game's processor time of its opening (the call and its
/// first frame), and of each frame while its list scrolls from end to end. The aims are 33 ms to open and
/// 4 ms a frame at the 99th percentile, with views only for rows within 100 units of the viewport.
void OpenAndScrollFiveHundredAwards(benchmark::State& state) {
    bench::InFreshFolder("awards-bench", [&](const fs::path& folder) { RunOnTheWholeGame(state, folder); });
}
BENCHMARK(OpenAndScrollFiveHundredAwards)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix
