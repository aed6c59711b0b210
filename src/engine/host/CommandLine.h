#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/HostOptions.h"

namespace CLI {
class App;
}

namespace veltrix::engine {

/// A zone as `--tz` takes it: "+05:30", "-08:00" or "+00:00", from -12:00 to +14:00.
std::optional<TimeSpan> ParseZoneOffset(std::string_view text);

/// Reads the shared options, and those that a program adds.
class CommandLine {
public:
    static constexpr int kUsageExitCode = 2;

    CommandLine(std::string program, std::string description);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    /// `accept` takes the value, and answers false for a bad one.
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                   std::function<bool(const std::string&)> accept);

    /// Nothing when the program should go on; else its exit code, after the help, version or mistake was printed.
    std::optional<int> Parse(int argc, const char* const* argv);
    const HostOptions& Options() const { return _options; }

private:
    std::unique_ptr<CLI::App> _app;
    HostOptions _options;
};

}  // namespace veltrix::engine
