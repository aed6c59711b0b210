#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace veltrix::soak {

struct KillOptions {
    int kills = 500;
    uint64_t seed = 1;
    std::filesystem::path program;
    std::filesystem::path workFolder;
    std::filesystem::path faultFolder;
};

/// Starts a careful player as a child process on one data folder, kills it with SIGKILL at a random moment and
/// starts it again, `kills` times. The player also plays the running holiday event's levels and opens its screen, the
/// running postcard event in its own levels or its keys, and the map event's levels, the episodes taking the weeks of
/// the two postcard modes and a run of the map in turn; most children are killed within the step animation of a step
/// they have just won, within a postcard's tile unlocks, stage reward and key spends, or within the map's levels and
/// the steps that play back a level, a stage's end, a medal or the finish.
/// Each start must show every move, level and purchase that a child had reported finished, every step, shown
/// item and award of the holiday, with no award twice and no step that no level won, and every tile, key and award
/// of the postcard, with keys held and paid that add up to those earned and no award twice, and every level of the
/// map with each medal that they earn, once. After the fifth kill of
/// every ten, one child starts on what the kill left, plays a while and quits by itself: it must exit cleanly, which
/// under the sanitizers means without a leak. Gives the number of faults, each written as a recording of every line
/// that the children reported since the data folder was empty.
int RunKills(const KillOptions& options);

/// The child's side: reports what it finds on start-up, then plays and reports after each action, until killed or a
/// fault (which it reports too) or, when `actions` is above 0, until it has done that many and quits as a player
/// would.
/// `kind` names what it plays: `core`, `holiday-step`, `holiday-look`, `postcard` or `map`.
int RunKilledChild(const std::filesystem::path& dataFolder, uint64_t seed, std::string_view kind, int64_t startTicks,
                   int actions);

}  // namespace veltrix::soak
