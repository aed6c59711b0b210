/*
 * Prints a line to standard error first, then hands the same message to the listeners, so an info
 * line that the console hides still reaches them.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/Problems.h"
#include "engine/base/Workers.h"

namespace veltrix::engine {

void Log::Write(LogLevel level, std::string_view message) {
    // Indexed by the number of the `LogLevel`, so the names must keep the order of the enum.
    static constexpr std::string_view kLevelNames[] = {"info", "warning", "error", "exception"};
    static const bool verbose = std::getenv("VELTRIX_VERBOSE") != nullptr;
    if (verbose || level != LogLevel::Info) {
        std::fputs(fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], message).c_str(), stderr);
    }

    // A listener that logs must not hear itself.
    static bool raising = false;
    // The thread test comes first, so `raising` is touched on the main thread alone and needs no
    // lock.
    if (!Workers::IsMainThread() || raising) return;
    raising = true;
    Guarded([&] { Received().Raise(level, message); });
    raising = false;
}

Event<LogLevel, std::string_view>& Log::Received() {
    static Event<LogLevel, std::string_view> received;
    return received;
}

}  // namespace veltrix::engine
