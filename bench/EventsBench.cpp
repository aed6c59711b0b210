#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "driver/BoardPlay.h"
#include "driver/Driver.h"
#include "driver/Sample.h"
#include "driver/ServedEvents.h"
#include "driver/Windows.h"

namespace veltrix {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

/// The launches of each kind, taken in turns so that the machine's load falls on each alike.
constexpr int kLaunches = 3;
/// The longest a launch may take on the game's clock before it counts as stuck.
constexpr double kLaunchLimitSeconds = 30;

enum class Network { FrameworkOff, Online, Offline, ConfigStalled };

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// A fresh data folder, removed with it.
struct Folder {
    Folder() : path(fs::temp_directory_path() / fmt::format("events-bench-{}-{}", ::getpid(), Count()++)) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    static int& Count() {
        static int count = 0;
        return count;
    }

    fs::path path;
};

driver::DriverOptions OptionsIn(const Folder& folder) {
    driver::DriverOptions options;
    options.host.dataFolder = folder.path;
    options.mode = HostMode::NoPixels;
    options.seed = 1;
    return options;
}

struct Launch {
    double gameSeconds = 0;
    double realSeconds = 0;
};

/// From the game's start until its first level takes taps.
Launch LaunchOnce(Network network) {
    const Folder folder;
    driver::DriverOptions options = OptionsIn(folder);
    if (network == Network::FrameworkOff) {
        options.host.configFile = folder.path / "config.json";
        std::ofstream(options.host.configFile) << R"({"events_core_enabled": 0})";
    }
    options.host.offline = network == Network::Offline;
    const auto start = SteadyClock::now();
    driver::Driver driver(options);
    if (network == Network::ConfigStalled) driver::Run(driver, "server break /api/v2/event_core stall");
    int frames = 0;
    while (!driver::IsBoardReady()) {
        if (++frames > kLaunchLimitSeconds / driver::Driver::kFrameSeconds) {
            throw std::runtime_error("the first level never took taps");
        }
        driver.Step();
    }
    return {frames * driver::Driver::kFrameSeconds, std::chrono::duration<double>(SteadyClock::now() - start).count()};
}

/// Launch to a first level that takes taps, on the game's clock and in real time, with the events framework off,
/// online, offline and with its master configuration stalled, for a game with one event type that the back end
/// schedules events for. The aim: each within 0.2 s of the framework off.
void LaunchToLevelWithAndWithoutEvents(benchmark::State& state) {
    const driver::ServedEvents served;
    const std::pair<const char*, Network> kinds[] = {{"off", Network::FrameworkOff},
                                                     {"online", Network::Online},
                                                     {"offline", Network::Offline},
                                                     {"stalled", Network::ConfigStalled}};
    std::map<std::string, std::vector<double>> game, real;
    for (auto _ : state) {
        for (int i = 0; i < kLaunches; ++i) {
            for (const auto& [name, network] : kinds) {
                const Launch launch = LaunchOnce(network);
                game[name].push_back(launch.gameSeconds);
                real[name].push_back(launch.realSeconds);
            }
        }
    }
    double worst = 0;
    for (const auto& [name, network] : kinds) {
        state.counters[std::string(name) + "_game_s"] = Median(game[name]);
        state.counters[std::string(name) + "_real_s"] = Median(real[name]);
        worst = std::max({worst, Median(game[name]) - Median(game["off"]), Median(real[name]) - Median(real["off"])});
    }
    state.counters["worst_over_off_s"] = worst;
}
BENCHMARK(LaunchToLevelWithAndWithoutEvents)->Iterations(1)->Unit(benchmark::kSecond);

/// The main menu with counting banners in its carousel, untouched: the game's processor time per second of the
/// game's clock, as a share of one core. The aim is at most 2 %.
void StillMenuWithCountingBanners(benchmark::State& state) {
    const Folder folder;
    driver::Driver driver(OptionsIn(folder));
    driver::Run(driver, "progress 13");
    driver::Run(driver, "open main_screen_banners");
    driver.Wait(3);
    double share = 0;
    for (auto _ : state) {
        constexpr int kSeconds = 10;
        double cpuMs = 0;
        for (int frame = 0; frame < kSeconds * 60; ++frame) cpuMs += driver.Step().cpuMilliseconds;
        share = cpuMs / (kSeconds * 1000.0) * 100;
    }
    state.counters["core_percent"] = share;
}
BENCHMARK(StillMenuWithCountingBanners)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Each event popup over the main menu: the game's processor time of its opening, the call and its first frame.
/// The aim is 33 ms for each.
void OpenEachEventPopup(benchmark::State& state) {
    const char* const kPopups[] = {"events_promo_common",  "events_promo_gradient",  "events_finish_common",
                                   "events_reward_common", "events_tutorial_common", "g_locked_popup",
                                   "smth_wrong_popup",     "no_internet_popup",      "storage_full_popup"};
    const Folder folder;
    driver::Driver driver(OptionsIn(folder));
    driver::Run(driver, "progress 13");
    std::map<std::string, double> worst;
    for (auto _ : state) {
        for (const char* id : kPopups) {
            const std::string menu = driver::Windows(driver).GetTop()->ScreenId();
            const auto start = SteadyClock::now();
            driver::Sample::Find(id).open(driver);
            const double call = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
            const double opening = call + driver.Step().cpuMilliseconds;
            worst[id] = std::max(worst[id], opening);
            driver.Wait(1);
            const ui::IWindowController* top = driver::Windows(driver).GetTop();
            if (!top || top->ScreenId() == menu) throw std::runtime_error(std::string(id) + " did not open");
            driver::Windows(driver).Back();
            driver.Wait(1);
        }
    }
    double slowest = 0;
    for (const auto& [id, ms] : worst) {
        state.counters[id] = ms;
        slowest = std::max(slowest, ms);
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(OpenEachEventPopup)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix
