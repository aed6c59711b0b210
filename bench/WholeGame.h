#pragma once

#include <filesystem>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

#include "driver/Driver.h"
#include "engine/base/Clock.h"

// What the benchmarks that measure a screen on the whole game share.
namespace veltrix::bench {

/// The whole game without pixels and with a fixed seed, its data in `folder`.
inline driver::DriverOptions WholeGameOptions(const std::filesystem::path& folder) {
    driver::DriverOptions options;
    options.host.dataFolder = folder;
    options.seed = 1;
    options.mode = HostMode::NoPixels;
    return options;
}

/// Where the figures' virtual clocks start, so that what the schedule runs does not depend on the day they are
/// measured. A tournament runs then, as do the postcard, holiday and map events.
inline DateTime FiguresMoment() {
    return DateTime::From(2026, 3, 16, 12);
}

/// Plays two sessions a day apart, ending at `FiguresMoment`, after which the next finds a postcard event running, as
/// its samples need; `options` then starts that next session.
inline void BringTheRunningEventsLive(driver::DriverOptions& options) {
    options.date = FiguresMoment() - TimeSpan::FromDays(2);
    for (int session = 0; session < 2; ++session) {
        driver::Driver driver(options);
        driver.Wait(30);
        driver.Execute("skip 86400");
        // The next session starts where this one left the virtual clock, a day on.
        options.date = DateTime::UtcNow();
        options.host.zoneOffset = Clock::ZoneOffset(*options.date);
    }
}

/// Runs `run` with a data folder of its own, named after `name`. The driver saves its stand-ins as it closes, so the
/// folder goes only after `run`, and the game it made, are done.
template <class Run>
void InFreshFolder(std::string_view name, Run&& run) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("{}-{}", name, ::getpid());
    std::filesystem::remove_all(folder);
    run(folder);
    std::filesystem::remove_all(folder);
}

}  // namespace veltrix::bench
