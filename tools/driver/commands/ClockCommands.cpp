#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "driver/Command.h"
#include "engine/base/Clock.h"
#include "engine/host/CommandLine.h"

namespace veltrix::driver {
namespace {

std::string ZoneText(TimeSpan offset) {
    const auto minutes = static_cast<int>(offset.TotalMinutes());
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

// A zone change moves local time at once, as a traveller's phone does; the game finds out when it next reads it.
void Zone(Driver&, Arguments& arguments, Json& answer) {
    if (arguments.HasMore()) {
        const std::string word = arguments.Word("zone");
        const auto offset = ParseZoneOffset(word);
        if (!offset) throw std::invalid_argument("bad zone, not like +05:30: " + word);
        Clock::SetZone(*offset);
    }
    const DateTime utc = Clock::UtcNow();
    answer["zone"] = ZoneText(Clock::ZoneOffset(utc));
    answer["local"] = utc.ToLocalTime().ToString();
}

const Command kZone("tz", Zone);

}  // namespace
}  // namespace veltrix::driver
