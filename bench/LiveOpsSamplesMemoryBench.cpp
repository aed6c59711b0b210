#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "WholeGame.h"
#include "driver/Driver.h"
#include "driver/Sample.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/PreparationEvent.h"

namespace veltrix {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 20;
/// Twenty openings of a screen cost what one does, within this share.
constexpr double kMostGrowth = 0.02;

/// Set when the process grew past the aim or an opening failed, so that the program's exit code says so.
bool sMissedTheAim = false;

/// What the process holds on its heap now, after giving back what it can.
double HeapMegabytes() {
    ::malloc_trim(0);
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The samples of the live-ops modules.
/// The live holidays' records. The tournaments' win-screen samples win levels, and a holiday that counts any level
/// takes each win as progress: kept as they were, the rounds would finish it within a few rounds, after which its own
/// samples find no holiday to show.
std::map<uint32_t, preparation::EventPersistantData> HolidayRecords() {
    std::map<uint32_t, preparation::EventPersistantData> records;
    if (auto* controller =
            const_cast<preparation::EventPreparationController*>(preparation::EventPreparationController::Instance())) {
        for (preparation::PreparationEvent* event : controller->LiveEvents()) {
            records.emplace(event->EventId(), event->EventData().Fields());
        }
    }
    return records;
}

void RestoreHolidayRecords(const std::map<uint32_t, preparation::EventPersistantData>& records) {
    auto* controller =
        const_cast<preparation::EventPreparationController*>(preparation::EventPreparationController::Instance());
    if (!controller) return;
    for (preparation::PreparationEvent* event : controller->LiveEvents()) {
        if (const auto found = records.find(event->EventId()); found != records.end()) {
            event->EventData().Fields() = found->second;
        }
    }
}

std::vector<std::string> LiveOpsSamples() {
    std::vector<std::string> ids;
    for (const auto& [id, sample] : driver::Sample::All()) {
        if (sample->IsLiveOps()) ids.push_back(id);
    }
    return ids;
}

/// Every live-ops sample opened in turn, twenty times over, in one session of the whole game: the process's memory
/// after the last round against after the first, and every opening that failed. The aim is growth within 2 % and no
/// failure; the heap's own growth, round by round, is printed to read beside.
void OpenEveryLiveOpsSampleTwentyTimes(benchmark::State& state) {
    bench::InFreshFolder("liveops-samples-bench", [&](const fs::path& folder) {
        driver::DriverOptions options = bench::WholeGameOptions(folder);
        bench::BringTheRunningEventsLive(options);
        driver::Driver driver(options);
        driver.Wait(60);
        const std::vector<std::string> ids = LiveOpsSamples();
        std::vector<double> heap;
        std::vector<double> resident;
        std::map<std::string, std::string> failures;
        // The openings move the virtual clock on, so that later rounds would meet other runs of the events, or none.
        // Every round starts at the instant the first did, with the holidays as far on as the first found them.
        const DateTime roundStart = DateTime::UtcNow();
        const auto holidays = HolidayRecords();
        for (auto _ : state) {
            for (int round = 0; round < kRounds; ++round) {
                driver.Execute(fmt::format("skip {:.3f}", (roundStart - DateTime::UtcNow()).TotalSeconds()));
                RestoreHolidayRecords(holidays);
                for (const std::string& id : ids) {
                    const nlohmann::json answer = driver.Execute("open " + id);
                    if (answer["ok"] != true) {
                        // The window on top tells what the opening met instead.
                        const nlohmann::json shown = driver.Execute("state");
                        failures.try_emplace(
                            fmt::format("{} (round {})", id, round + 1),
                            fmt::format("{} (on top: {})", answer["error"].get<std::string>(), shown["stack"].dump()));
                    }
                }
                // The driver keeps every analytics event until asked for them: that log is its own, not the game's.
                driver.Analytics().Take();
                heap.push_back(HeapMegabytes());
                resident.push_back(ResidentMegabytes());
            }
        }
        for (const auto& [opening, error] : failures) fmt::print(stderr, "{}: {}\n", opening, error);
        fmt::print(stderr, "heap after each round, MB: {:.2f}\n", fmt::join(heap, " "));
        const double growth = resident.back() / resident.front() - 1;
        const double heapGrowth = heap.back() / heap.front() - 1;
        state.counters["samples"] = static_cast<double>(ids.size());
        state.counters["resident_mb_first_round"] = resident.front();
        state.counters["resident_mb_last_round"] = resident.back();
        state.counters["resident_growth_percent"] = 100 * growth;
        state.counters["heap_growth_percent"] = 100 * heapGrowth;
        state.counters["failed_openings"] = static_cast<double>(failures.size());
        fmt::print(stderr,
                   "process {:.1f} MB after the first round, {:.1f} MB after the last ({:+.1f} %); heap {:+.1f} %\n",
                   resident.front(), resident.back(), 100 * growth, 100 * heapGrowth);
        if (growth > kMostGrowth || !failures.empty()) {
            const std::string error = fmt::format("the process grew {:.1f} % over {} rounds; {} openings failed",
                                                  100 * growth, kRounds, failures.size());
            state.SkipWithError(error.c_str());
            sMissedTheAim = true;
        }
    });
}
BENCHMARK(OpenEveryLiveOpsSampleTwentyTimes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace veltrix

// A missed aim fails the program, not only its report.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return veltrix::sMissedTheAim ? 1 : 0;
}
