/*
 * Reads commands from standard input, one per line, and answers each with one line of JSON. A
 * single driver serves them all, so each command finds the game as the previous one left it.
 */
#include <iostream>

#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "engine/base/Strings.h"
#include "engine/host/CommandLine.h"
#include "engine/host/HostError.h"
#include "engine/host/Signals.h"

using namespace veltrix;

int main(int argc, char** argv) {
    driver::DriverOptions options;
    CommandLine commandLine("veltrix-drive", "Runs the game without a display, on commands from standard input.");
    commandLine.AddOption("--date", "DATE", "Where the virtual clock starts, such as 2026-03-14T12:00:00",
                          [&](const std::string& text) { return (options.date = DateTime::Parse(text)).has_value(); });
    commandLine.AddOption("--seed", "N", "Makes everything random repeat",
                          [&](const std::string& text) { return (options.seed = ParseInt64(text)).has_value(); });
    // Parsing may already settle the exit code, in which case no game is started.
    if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;
    options.host = commandLine.Options();

    return RunProgram("veltrix-drive", [&] {
        MakeRoomForOpenFiles();
        driver::Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            if (IsBlank(line)) continue;
            // Invalid UTF-8 is replaced instead of making `dump` throw, and `endl` flushes so that
            // a script waiting on a pipe gets its answer at once.
            std::cout << driver.Execute(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        }
        return 0;
    });
}
