#include <algorithm>
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "WholeGame.h"
#include "driver/Driver.h"
#include "driver/Windows.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarWindow.h"

namespace veltrix {
namespace {

using namespace daily_challenge;
namespace fs = std::filesystem;

constexpr int kSwipes = 6;

void RunOnTheWholeGame(benchmark::State& state, const fs::path& folder) {
    driver::Driver driver(bench::WholeGameOptions(folder));
    driver.Execute("progress 13");
    // The sample starts the module and lets its content settle; the measured openings come after it.
    driver.Execute("open dc_calendar");
    driver::Windows(driver).CloseTopmost();
    driver.Wait(1);

    std::vector<double> opens;
    std::vector<double> frames;
    int pagesBuilt = 0;
    int pagesInAll = 0;
    size_t months = 0;
    for (auto _ : state) {
        ui::IWindowsManager& windows = driver::Windows(driver);
        const auto start = std::chrono::steady_clock::now();
        DailyChallengeCalendarWindow* window = OpenCalendarWindow(windows, {});
        const double call = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        opens.push_back(call + driver.Step().cpuMilliseconds);
        driver.WaitUntil([&] { return window->IsSubscribed(); }, "the calendar", 5);
        months = window->ScrollData().size();

        const int before = window->Carousel().CreatedViewCount();
        for (int swipe = 0; swipe < kSwipes; ++swipe) {
            if (swipe < kSwipes / 2) {
                window->MoveToPreviousSlide(CalendarMoving::swipe);
            } else {
                window->MoveToNextSlide(CalendarMoving::swipe);
            }
            do {
                frames.push_back(driver.Step().cpuMilliseconds);
            } while (window->IsJumpActive());
        }
        pagesBuilt = std::max(pagesBuilt, window->Carousel().CreatedViewCount() - before);
        pagesInAll = window->Carousel().CreatedViewCount();
        windows.CloseTopmost();
        driver.Wait(1);
    }
    std::ranges::sort(frames);
    state.counters["months"] = static_cast<double>(months);
    state.counters["open_ms_max"] = *std::ranges::max_element(opens);
    state.counters["swipe_p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["swipe_max_ms"] = frames.back();
    state.counters["pages_built_while_swiping"] = pagesBuilt;
    state.counters["pages_in_all"] = pagesInAll;
}

/// The calendar with four months, on the whole game: the game's processor time of its opening (the call and its
/// first frame), and of each frame while it turns pages back and forth. The aims are 33 ms to open and 4 ms a frame at
/// the 99th percentile, with the pages that leave the screen reused rather than built again.
void OpenAndSwipeFourMonths(benchmark::State& state) {
    bench::InFreshFolder("calendar-bench", [&](const fs::path& folder) { RunOnTheWholeGame(state, folder); });
}
BENCHMARK(OpenAndSwipeFourMonths)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix
