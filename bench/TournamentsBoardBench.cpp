#include <algorithm>
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "WholeGame.h"
#include "driver/Driver.h"
#include "driver/Windows.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/leaderboards/LeaderboardView.h"
#include "liveops/tournaments/leaderboards/LeaderboardsSampleData.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"

namespace veltrix {
namespace {

using namespace tournaments;
namespace fs = std::filesystem;

constexpr int kRows = 300;
/// Units a frame: a brisk flick.
constexpr float kScrollSpeed = 40;

double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

void RunOnTheWholeGame(benchmark::State& state, const fs::path& folder) {
    driver::Driver driver(bench::WholeGameOptions(folder));
    driver.Execute("progress 13");
    TournamentsController& controller = *TournamentsController::Instance();
    // The tutorial of a first visit is out of the way.
    ITournamentsScreensHost::Get().ShowTutorialPopUp();
    driver.Wait(1);
    driver.Execute("back");
    driver.Wait(1);

    std::vector<double> opens;
    std::vector<double> scrolls;
    std::vector<double> climbs;
    double worstMargin = 0;
    int mostRows = 0;
    for (auto _ : state) {
        const int64_t now = controller.TimeStamps()->ServerTimeStamp();
        LeaderboardsSampleData data{.rows = kRows, .playerPlace = 9, .start = now - 60, .end = now + 86400};
        std::unique_ptr<TournamentEvent> tournament = data.Create(controller, 9);
        ui::IWindowsManager& windows = driver::Windows(driver);
        const auto start = std::chrono::steady_clock::now();
        auto* screen = TournamentsLeaderboardsScreenController::OpenScreen(
            windows, {.Tournament = tournament.get(), .Placement = "bench"});
        const double call = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        opens.push_back(call + driver.Step().cpuMilliseconds);
        driver.Wait(1);

        LeaderboardView& page = *screen->WindowView()->TryGetLeaderboardView();
        kit::RecyclingScrollView& list = page.ListView();
        const float end = list.ScrollSize();
        for (float position = 0; position <= end; position += kScrollSpeed) {
            list.SetScrollPosition(position);
            scrolls.push_back(driver.Step().cpuMilliseconds);
            const float top = list.ScrollPosition();
            const float bottom = top + list.ViewportSize();
            for (kit::RecyclingCell* cell : list.ActiveCellViews()) {
                const float cellStart = list.CellStart(cell->DataIndex());
                const float cellEnd = cellStart + list.CellSize(cell->DataIndex());
                worstMargin = std::max({worstMargin, double(top - cellEnd), double(cellStart - bottom)});
            }
            mostRows = std::max(mostRows, list.CreatedViewCount());
        }

        data.playerPlace = 3;
        const TournamentsResponseData climbed = data.Response();
        tournament->UpdateWithResponse(&climbed.TournamentOptionalField[0], true);
        controller.TournamentUpdated.Raise();
        climbs.push_back(driver.Step().cpuMilliseconds);
        for (int frame = 0; frame < 600 && page.Animating(); ++frame) climbs.push_back(driver.Step().cpuMilliseconds);

        windows.Back();
        driver.Wait(1);
    }
    state.counters["open_ms_max"] = *std::ranges::max_element(opens);
    state.counters["scroll_p99_ms"] = Percentile99(scrolls);
    state.counters["climb_p99_ms"] = Percentile99(climbs);
    state.counters["farthest_view_from_viewport"] = worstMargin;
    state.counters["row_views_made"] = mostRows;
}

/// The leaderboards screen with 300 rows, on the whole game: the game's processor time of its opening (the call and
/// its first frame), of each frame while the list scrolls from end to end, and of each frame of a climb from place 10
/// to place 4. The aims are 33 ms to open and 4 ms a frame at the 99th percentile, with views only for the rows near
/// the viewport.
void OpenScrollAndClimbThreeHundredRows(benchmark::State& state) {
    bench::InFreshFolder("board-bench", [&](const fs::path& folder) { RunOnTheWholeGame(state, folder); });
}
BENCHMARK(OpenScrollAndClimbThreeHundredRows)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix
