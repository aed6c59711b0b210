#pragma once

#include <filesystem>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

#include "driver/Driver.h"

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
