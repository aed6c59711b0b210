#include "soak/Kills.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/BoardPlay.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "soak/Holiday.h"
#include "soak/Map.h"
#include "soak/Monkey.h"
#include "soak/Playthrough.h"
#include "soak/Postcard.h"

extern char** environ;

namespace veltrix::soak {
namespace {

namespace fs = std::filesystem;

/// What a child does. In the weeks of the postcard: one in four plays the core levels. Three in eight go to the
/// running holiday event's level, where there is one to play, play on to a won step and watch its animation frame by
/// frame, to be killed within it. One in eight opens the holiday's screen at once when it has new steps to show, so
/// that kills land in its start-up too. The last two in eight play the running postcard event to a tile won, or to
/// keys enough for one, and watch its unlock, the stage's reward and the key spends the same way. In the map's
/// episodes, one in four plays the core levels and the others the map's next level, watching its step played back.
enum class ChildKind { Core, HolidayStep, HolidayLook, Postcard, Map };

constexpr std::array kChildKindNames = {"core", "holiday-step", "holiday-look", "postcard", "map"};

ChildKind KindOf(uint64_t childSeed, bool isMapEpisode) {
    if (childSeed % 4 == 0) return ChildKind::Core;
    if (isMapEpisode) return ChildKind::Map;
    if (childSeed % 8 == 3) return ChildKind::HolidayLook;
    if (childSeed % 8 == 5 || childSeed % 8 == 7) return ChildKind::Postcard;
    return ChildKind::HolidayStep;
}

std::optional<ChildKind> ParseChildKind(std::string_view name) {
    const auto found = std::ranges::find(kChildKindNames, name);
    if (found == kChildKindNames.end()) return std::nullopt;
    return static_cast<ChildKind>(found - kChildKindNames.begin());
}

/// What a child runs first, before it reports what it found.
std::array<const char*, 2> StartLines(ChildKind kind) {
    switch (kind) {
        case ChildKind::Core: return {"start", "wait 1"};
        case ChildKind::HolidayLook: return {"holiday look", "wait 1"};
        case ChildKind::HolidayStep: return {"holiday step", "wait 1"};
        default: return {"wait 1", "wait 1"};
    }
}

/// A child that watches an animation, to be killed within it.
bool IsStepChild(ChildKind kind) {
    return kind == ChildKind::HolidayStep || kind == ChildKind::Postcard || kind == ChildKind::Map;
}

/// Episodes take the week of the postcard's own levels, that of its keys and the map's run in turn, with a holiday
/// event running in all of them.
bool IsMapEpisode(int episode, uint64_t seed) {
    return (episode + seed) % 3 == 2;
}

/// Where an episode's player starts: the map's episodes at the start of one of its runs, so that a player can
/// finish it; the others in January, while the Winter Festival's default mode runs (the holiday whose levels and
/// scene they play) beside a postcard: its own levels from 3 January, keys from 6 January.
DateTime EpisodeStart(int episode, uint64_t seed) {
    if (IsMapEpisode(episode, seed)) return DateTime::From(2026, 2, 1, 6);
    return (episode + seed) % 3 == 0 ? DateTime::From(2026, 1, 3, 12) : DateTime::From(2026, 1, 6, 14);
}

/// An episode ends a while after its holiday is won, or after this many kills, so that both postcard modes come; the
/// map's episodes a while after the map is finished, or after more kills, as its levels take one child each.
constexpr int kKillsPerEpisode = 40;
constexpr int kKillsPerMapEpisode = 100;

/// How long a won holiday is kept, killed and restarted before the player starts again on an empty data folder.
constexpr int kKillsAfterWin = 4;

/// How many reports a step child may take to reach a won step before it is killed anyway.
constexpr int kReachReports = 600;

/// What the game has shown to be done. A purchase counts once the player has paid.
struct Progress {
    int levels = 0;
    int coins = 0;
    /// On the level after `levels`; negative when no level takes input, so that it shows nothing.
    int solved = 0;
    /// The virtual clock, so that the next run carries on from there.
    int64_t ticks = 0;
    HolidayState holiday;
    PostcardState postcard;
    MapState map;

    /// The action that led there; empty on start-up.
    std::string action;

    static std::optional<Progress> Parse(const std::string& line) {
        Progress progress;
        long long ticks = 0;
        int end = 0;
        if (std::sscanf(line.c_str(), "%*s %d %d %d %lld%n", &progress.levels, &progress.coins, &progress.solved,
                        &ticks, &end) != 4) {
            return std::nullopt;
        }
        progress.ticks = ticks;
        // Then the holiday's numbers, the postcard's and the map's.
        std::string_view rest = std::string_view(line).substr(end);
        const auto skip = [&rest](int fields) {
            for (int field = 0; field < fields; ++field) {
                rest = rest.substr(std::min(rest.find_first_not_of(' '), rest.size()));
                rest = rest.substr(std::min(rest.find(' '), rest.size()));
            }
        };
        const std::optional<HolidayState> holiday = HolidayState::Parse(std::string(rest));
        if (!holiday) return std::nullopt;
        progress.holiday = *holiday;
        skip(HolidayState::kFields);
        const std::optional<PostcardState> postcard = PostcardState::Parse(std::string(rest));
        if (!postcard) return std::nullopt;
        progress.postcard = *postcard;
        skip(PostcardState::kFields);
        const std::optional<MapState> map = MapState::Parse(std::string(rest));
        if (!map) return std::nullopt;
        progress.map = *map;
        skip(MapState::kFields);
        progress.action = Trim(rest);
        return progress;
    }
};

/// Where a restart falls short of what was finished before the kill.
std::optional<std::string> Shortfall(const Progress& before, const Progress& after) {
    if (after.levels < before.levels) return fmt::format("levels {} after {}", after.levels, before.levels);
    if (after.coins < before.coins) return fmt::format("{} coins after {}", after.coins, before.coins);
    if (after.levels == before.levels && after.solved >= 0 && after.solved < before.solved)
        return fmt::format("{} arrows solved after {}", after.solved, before.solved);
    // The level that the kill cut short may have been won before the game went.
    if (auto shortfall = HolidayShortfall(before.holiday, after.holiday, 1)) return shortfall;
    if (auto shortfall = PostcardShortfall(before.postcard, after.postcard, 1)) return shortfall;
    // A start grants nothing by itself: hints that come with no postcard tile or map level opened came twice.
    if (after.postcard.eventId != 0 && after.postcard.eventId == before.postcard.eventId &&
        after.postcard.tiles == before.postcard.tiles && after.map.levels == before.map.levels &&
        after.postcard.hints > before.postcard.hints) {
        return fmt::format("{} hints after {} with no postcard tile or map level opened", after.postcard.hints,
                           before.postcard.hints);
    }
    return MapShortfall(before.map, after.map, 1);
}

/// `what levels coins solved ticks holiday postcard map action`: the action that led there, so that the parent can
/// record the run.
void Report(const std::string& what, const Playthrough& playthrough, int extraCoins = 0,
            const std::string& action = {}) {
    std::cout << fmt::format("{} {} {} {} {} {} {} {} {}", what, playthrough.LevelsCompleted().value_or(0),
                             playthrough.Coins().value_or(0) + extraCoins, playthrough.SolvedArrows(),
                             DateTime::UtcNow().ticks, HolidayState::Read().Text(), PostcardState::Read().Text(),
                             MapState::Read().Text(), action)
              << std::endl;
}

/// A child process whose standard output is read line by line.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const fs::path& log) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start " + arguments[0]);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        _output = fdopen(pipeEnds[0], "r");
    }
    ~Child() {
        if (_pid > 0) Kill();
        fclose(_output);
    }

    /// Empty at the end of its output.
    std::optional<std::string> ReadLine() {
        char buffer[512];
        if (!fgets(buffer, sizeof buffer, _output)) return std::nullopt;
        return std::string(buffer);
    }

    /// Its exit status, or the signal that ended it.
    std::string Kill() {
        kill(_pid, SIGKILL);
        return Wait();
    }

    std::string Wait() {
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = 0;
        if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? "" : fmt::format("signal {}", WTERMSIG(status));
        return WEXITSTATUS(status) == 0 ? "" : fmt::format("exit status {}", WEXITSTATUS(status));
    }

private:
    pid_t _pid = 0;
    FILE* _output = nullptr;
};

}  // namespace

int RunKills(const KillOptions& options) {
    fs::remove_all(options.workFolder);
    fs::create_directories(options.workFolder);
    const fs::path log = options.workFolder / "children.log";
    std::mt19937_64 random(options.seed);
    int episodes = 1;
    const auto empty = [&] { return Progress{.ticks = EpisodeStart(episodes, options.seed).ticks}; };
    Progress finished = empty();
    int killsSinceWin = 0;
    int episodeKills = 0;
    int episodeFinishKills = 0;
    int faults = 0;
    int restarts = 0;
    int kills = 0;
    int cleanExits = 0;
    // The lines that the children reported done, as a recording from the empty data folder. A recording replays from
    // the first episode's start, so a later week's episode begins by moving the clock there.
    std::vector<std::string> history;
    const auto startHistory = [&] {
        history.clear();
        const double seconds = (EpisodeStart(episodes, options.seed) - *GameOptions({}).date).TotalSeconds();
        if (seconds != 0) history.push_back(fmt::format("skip {:.0f}", seconds));
    };
    startHistory();
    std::string doing;
    int holidaySteps = 0;
    bool holidayWon = false;
    // From a screen opened on progress whose items it has not shown until they are stored as shown, the step
    // animation runs; a kill in it must leave them to be played again at the next opening.
    bool inStepAnimation = false;
    bool killedInStepAnimation = false;
    int killsInStepAnimation = 0;
    int stepAnimationsLeftToReplay = 0;
    // A step child says when it opens the screen on a won step and when the animation has ended.
    struct {
        bool isRunning = false;
        /// The reports since it began.
        int frames = 0;
        /// The longest watched to its end, by what the child plays: a kill lands within that many reports.
        /// Each event's steps take their own time.
        std::map<ChildKind, int> longest;
        /// What the step watched holds, as the child named it.
        std::string holds;
        int watched = 0;
        int kills = 0;
        int killsBeforeStore = 0;
    } animation;
    // The postcard's watches: the kills within them, after the child completed a tile, a stage or spent keys.
    struct {
        int watched = 0;
        int kills = 0;
        int killsWithKeys = 0;
        int killsInTile = 0;
        int killsInStage = 0;
        int killsAfterKeySpend = 0;
        int tiles = 0;
        int stagesDone = 0;
        std::set<std::string> modes;
    } postcard;
    // The map's: kills inside its levels, and within a watched step: after the child won its level, and in the steps
    // that end a stage, give a medal or finish the map.
    struct {
        int watched = 0;
        int kills = 0;
        int killsInLevel = 0;
        int killsAfterWin = 0;
        int killsInStage = 0;
        int killsInMedal = 0;
        int killsInFinish = 0;
        int levels = 0;
        int finishes = 0;
    } map;
    // What was finished when the child started, for what it won since: its own first report may come before the
    // events have settled.
    Progress childStart;
    uint64_t childSeed = 0;
    ChildKind childKind = ChildKind::Core;
    bool hasChildFaulted = false;
    // Named by the child that met it.
    const auto fault = [&](const std::string& text) {
        const fs::path file = options.faultFolder / fmt::format("kills-{}-{}.txt", options.seed, kills + cleanExits);
        std::cerr << fmt::format("FAULT {}\nrecorded in {}\n", text, file.string());
        std::vector<std::string> lines = history;
        if (!doing.empty()) lines.push_back("# still running: " + doing);
        WriteRecording(file, lines, text);
        // The data folder as the last kill left it, for a look at what it held.
        std::error_code error;
        fs::copy(options.workFolder / "data.killed", fs::path(file).replace_extension(".data"),
                 fs::copy_options::recursive, error);
        ++faults;
    };
    // Reads the child's reports, checks the first against what was finished before, and keeps the latest.
    // Stops early at a line that begins with `until`.
    const auto follow = [&](Child& child, int reports, std::string_view until = {}) {
        int seen = 0;
        for (std::optional<std::string> line; seen <= reports && (line = child.ReadLine());) {
            if (line->starts_with("animating")) {
                animation.isRunning = true;
                animation.frames = 0;
                animation.holds = Trim(std::string_view(*line).substr(9));
            } else if (line->starts_with("animated ")) {
                animation.isRunning = false;
                if (childKind == ChildKind::Postcard) {
                    ++postcard.watched;
                } else if (childKind == ChildKind::Map) {
                    ++map.watched;
                } else {
                    ++animation.watched;
                }
                int& longest = animation.longest[childKind];
                longest = std::max(longest, animation.frames);
            }
            if (!until.empty() && line->starts_with(until)) return;
            if (line->starts_with("animat") || line->starts_with("in-level")) continue;
            if (line->starts_with("doing ")) {
                doing = Trim(std::string_view(*line).substr(6));
                continue;
            }
            if (line->starts_with("fault ")) {
                history.push_back(std::exchange(doing, {}));
                hasChildFaulted = true;
                fault(fmt::format("in the child after kill {}: {}; see {}", kills,
                                  Trim(std::string_view(*line).substr(6)), log.string()));
                continue;
            }
            const std::optional<Progress> progress = Progress::Parse(*line);
            if (!progress) continue;
            doing.clear();
            if (animation.isRunning) ++animation.frames;
            const bool unshown = progress->holiday.progress > progress->holiday.shown;
            if (line->starts_with("restored")) {
                if (std::exchange(killedInStepAnimation, false) && unshown) ++stepAnimationsLeftToReplay;
                inStepAnimation = unshown && childKind == ChildKind::HolidayLook;
            } else {
                inStepAnimation = (inStepAnimation || progress->action.starts_with("holiday open")) && unshown;
            }
            if (line->starts_with("restored")) {
                ++restarts;
                const auto startLines = StartLines(childKind);
                history.insert(history.end(), startLines.begin(), startLines.end());
                if (const auto shortfall = Shortfall(finished, *progress)) {
                    fault(fmt::format("after kill {}: {}", kills, *shortfall));
                }
            } else {
                history.push_back(progress->action);
            }
            // A report that shows no level keeps the one that was shown.
            const Progress before = std::exchange(finished, *progress);
            // A report in start-up may come before the events have settled; the holiday's last state stands.
            if (progress->holiday.eventId == 0) finished.holiday = before.holiday;
            if (progress->postcard.eventId == 0) finished.postcard = before.postcard;
            if (progress->map.eventId == 0) {
                finished.map = before.map;
                // A completed map that has left has nothing more to play back.
                finished.map.isUnwatched = finished.map.isUnwatched && !finished.map.isComplete;
            }
            if (finished.map.eventId != 0 && finished.map.eventId == before.map.eventId) {
                map.levels += std::max(0, finished.map.levels - before.map.levels);
                map.finishes += finished.map.isComplete && !before.map.isComplete;
            }
            if (finished.postcard.eventId != 0) {
                postcard.modes.insert(finished.postcard.isKeys ? "keys" : "own levels");
                if (finished.postcard.eventId == before.postcard.eventId) {
                    postcard.tiles += std::max(0, finished.postcard.tiles - before.postcard.tiles);
                    postcard.stagesDone += std::max(0, finished.postcard.stagesDone - before.postcard.stagesDone);
                }
            }
            if (finished.holiday.eventId == before.holiday.eventId &&
                finished.holiday.progress > before.holiday.progress)
                holidaySteps += finished.holiday.progress - before.holiday.progress;
            holidayWon = holidayWon || finished.holiday.isWon;
            if (progress->solved < 0 && progress->levels == before.levels) finished.solved = before.solved;
            ++seen;
        }
    };
    const auto start = [&](int actions) {
        fs::remove_all(options.workFolder / "data.killed");
        if (fs::exists(options.workFolder / "data")) {
            fs::copy(options.workFolder / "data", options.workFolder / "data.killed", fs::copy_options::recursive);
        }
        childSeed = options.seed * 1000 + kills + cleanExits;
        childKind = KindOf(childSeed, IsMapEpisode(episodes, options.seed));
        childStart = finished;
        doing = StartLines(childKind)[0];
        hasChildFaulted = false;
        animation.isRunning = false;
        return std::make_unique<Child>(
            std::vector<std::string>{options.program.string(), "child", (options.workFolder / "data").string(),
                                     std::to_string(childSeed), kChildKindNames[static_cast<size_t>(childKind)],
                                     std::to_string(finished.ticks), std::to_string(actions)},
            log);
    };
    while (kills < options.kills) {
        // A won holiday has no steps left to animate: a while after its win, the player starts afresh.
        // A finished map likewise.
        const bool isMapEpisode = IsMapEpisode(episodes, options.seed);
        const bool isWon = isMapEpisode ? finished.map.isComplete && !finished.map.isUnwatched : finished.holiday.isWon;
        killsSinceWin = isWon ? killsSinceWin + 1 : 0;
        if (killsSinceWin > kKillsAfterWin || episodeKills >= (isMapEpisode ? kKillsPerMapEpisode : kKillsPerEpisode)) {
            fs::remove_all(options.workFolder / "data");
            ++episodes;
            finished = empty();
            startHistory();
            killsSinceWin = 0;
            episodeKills = 0;
            episodeFinishKills = 0;
        }
        if (kills % 10 == 5 && cleanExits <= kills / 10) {
            // A killed process cannot report its leaks; the one that starts on what it left can, when it ends.
            const auto child = start(20 + static_cast<int>(random() % 20));
            follow(*child, std::numeric_limits<int>::max());
            history.emplace_back("restart");
            if (const std::string ending = child->Wait(); !ending.empty() && !hasChildFaulted) {
                fault(fmt::format("in the clean exit after kill {}: the child ended with {}; see {}", kills, ending,
                                  log.string()));
            }
            ++cleanExits;
            continue;
        }
        const auto child = start(0);
        if (childKind == ChildKind::Map && random() % 4 == 0) {
            // Inside the map's level, its progress perhaps being saved: the child reports each few moves.
            follow(*child, kReachReports, "in-level");
            follow(*child, static_cast<int>(random() % 6));
        } else if (IsStepChild(childKind)) {
            // At a random frame of the step animation, the last action's save perhaps still under way.
            follow(*child, kReachReports, "animating");
            // Now and then the animation plays to its end, where the field is checked, and a while after. The map's
            // finish comes once an episode: the first kills within it are certain.
            const bool isFirstFinishes = animation.holds.find("finish") != std::string::npos && episodeFinishKills < 2;
            if (random() % 5 == 0 && !isFirstFinishes) {
                follow(*child, kReachReports, "animated");
                follow(*child, static_cast<int>(random() % 10));
            } else if (animation.isRunning) {
                // Until one has been watched to its end, as long as the holiday's longest.
                const int longest = animation.longest[childKind] > 0 ? animation.longest[childKind] : 300;
                follow(*child, static_cast<int>(random() % (longest + 1)));
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        } else {
            // Kills land anywhere: in start-up, in a move, in a purchase or between them. The count of reports
            // waited for, not the time, decides how far a child gets, so a slow machine makes no difference.
            // One kill in five falls in start-up, before the child has said anything.
            const int reports = static_cast<int>(random() % 10) - 2;
            const auto delay = std::chrono::microseconds(random() % (reports < 0 ? 1500000 : 30000));
            follow(*child, reports);
            std::this_thread::sleep_for(delay);
        }
        const std::string ending = child->Kill();
        // What it reported after the last report waited for, a fault among them, is as finished as the rest.
        follow(*child, std::numeric_limits<int>::max());
        if (!ending.empty() && !hasChildFaulted) {
            fault(fmt::format("in run {}: the child ended with {}; see {}", kills, ending, log.string()));
        }
        if (finished.map.isInLevel) ++map.killsInLevel;
        if (animation.isRunning && childKind == ChildKind::Postcard) {
            const PostcardState& was = childStart.postcard;
            const PostcardState& is = finished.postcard;
            ++postcard.kills;
            if (is.isKeys) ++postcard.killsWithKeys;
            if (is.eventId == was.eventId && is.tiles > was.tiles) ++postcard.killsInTile;
            postcard.killsInStage += animation.holds.find("stage") != std::string::npos;
            if (is.eventId == was.eventId && is.keysPaid > was.keysPaid) ++postcard.killsAfterKeySpend;
        } else if (animation.isRunning && childKind == ChildKind::Map) {
            const MapState& was = childStart.map;
            const MapState& is = finished.map;
            ++map.kills;
            if (is.eventId == was.eventId && is.levels > was.levels) ++map.killsAfterWin;
            const auto holds = [&](std::string_view what) { return animation.holds.find(what) != std::string::npos; };
            map.killsInStage += holds("stage");
            map.killsInMedal += holds("medal");
            map.killsInFinish += holds("finish");
            episodeFinishKills += holds("finish");
        } else if (animation.isRunning) {
            ++animation.kills;
            if (finished.holiday.progress > finished.holiday.shown) ++animation.killsBeforeStore;
        }
        if (inStepAnimation) ++killsInStepAnimation;
        killedInStepAnimation = std::exchange(inStepAnimation, false);
        if (!doing.empty()) history.push_back("# killed in: " + std::exchange(doing, {}));
        history.emplace_back("kill");
        ++kills;
        ++episodeKills;
    }
    const auto holidayActions = std::ranges::count_if(history, [](const std::string& line) {
        return line.starts_with("holiday") || line.starts_with("# killed in: holiday");
    });
    std::cout << fmt::format(
        "kills: {} episodes, {} kills, {} clean exits checked for leaks, {} restarts reached, {} levels, {} coins, "
        "{} holiday actions ({} kills in the step animation, {} of them leaving it to play again), "
        "{} step animations watched to their end, {} kills within a watched one "
        "({} before its steps were stored as shown), {} holiday levels won{}, "
        "holiday {} at progress {} (items shown to {}, award held {}), "
        "postcard: {} unlocks watched to their end, {} kills within one ({} in keys mode; in a step that ends a "
        "stage {}; after the child completed a tile {}, spent keys {}), {} tiles and {} stages taken in modes [{}], "
        "map: {} steps watched to their end, {} kills inside its levels, {} kills within a watched step (after the "
        "child won its level {}; in a step that ends a stage {}, gives a medal {}, finishes the map {}), {} levels "
        "won, "
        "{} finished, {} faults\n",
        episodes, kills, cleanExits, restarts, finished.levels, finished.coins, holidayActions, killsInStepAnimation,
        stepAnimationsLeftToReplay, animation.watched, animation.kills, animation.killsBeforeStore, holidaySteps,
        holidayWon ? " and the holiday won" : "", finished.holiday.eventId, finished.holiday.progress,
        finished.holiday.shown, finished.holiday.awards, postcard.watched, postcard.kills, postcard.killsWithKeys,
        postcard.killsInStage, postcard.killsInTile, postcard.killsAfterKeySpend, postcard.tiles, postcard.stagesDone,
        fmt::join(postcard.modes, ", "), map.watched, map.killsInLevel, map.kills, map.killsAfterWin, map.killsInStage,
        map.killsInMedal, map.killsInFinish, map.levels, map.finishes, faults);
    return faults;
}

int RunKilledChild(const fs::path& dataFolder, uint64_t seed, std::string_view kindName, int64_t startTicks,
                   int actions) {
    const ChildKind kind = ParseChildKind(kindName).value_or(ChildKind::Core);
    driver::DriverOptions options = GameOptions(dataFolder);
    // Past the last report, as the clock of a phone would be after a restart.
    options.date = DateTime{startTicks}.AddSeconds(60);
    Playthrough playthrough(options);
    Monkey monkey(seed, Temper::Careful);
    std::unique_ptr<StepWatch> watch;
    if (kind == ChildKind::HolidayStep) watch = std::make_unique<StepAnimationWatch>();
    // Every other postcard child waits for a stage's end.
    if (kind == ChildKind::Postcard) watch = std::make_unique<PostcardStepWatch>(seed / 8 % 2 == 1);
    if (kind == ChildKind::Map) watch = std::make_unique<MapStepWatch>();
    driver::WaitForStartUp(playthrough.Game());
    for (const char* line : StartLines(kind)) playthrough.Run(line);
    Report("restored", playthrough);
    std::cerr << "soak: restored " << kindName << " | holiday " << HolidayState::Read().Text() << "\n";
    bool wasInLevel = false;
    for (int action = 0; actions <= 0 || action < actions; ++action) {
        const bool wasWatching = watch && watch->IsWatching();
        const std::string line = watch ? watch->Next(monkey) : monkey.Next();
        std::cout << "doing " << line << std::endl;
        const std::optional<int> coinsBefore = playthrough.Coins();
        const HolidayState holidayBefore = HolidayState::Read();
        const PostcardState postcardBefore = PostcardState::Read();
        const MapState mapBefore = MapState::Read();
        const Json answer = playthrough.Run(line);
        std::optional<std::string> fault = playthrough.Look();
        if (!fault && watch) fault = watch->Look();
        // One action wins one level at most.
        const MapState map = MapState::Read();
        if (!fault) fault = HolidayShortfall(holidayBefore, HolidayState::Read(), 1);
        if (!fault) fault = PostcardShortfall(postcardBefore, PostcardState::Read(), 1);
        if (!fault) fault = MapShortfall(mapBefore, map, 1);
        if (fault) {
            std::cerr << "FAULT in the child: " << line << ": " << *fault << "\n";
            std::cout << "fault " << line << ": " << *fault << std::endl;
            return 1;
        }
        // A paid purchase is owed even if the game has not granted it yet.
        const int owed = line.starts_with("purchase") && answer["ok"] == true
                             ? std::max(0, coinsBefore.value_or(0) + 5000 - playthrough.Coins().value_or(0))
                             : 0;
        Report("done", playthrough, owed, line);
        if (map.isInLevel && !std::exchange(wasInLevel, true)) std::cout << "in-level" << std::endl;
        wasInLevel = map.isInLevel;
        if (watch && !wasWatching && watch->IsWatching()) std::cout << "animating " << watch->Holds() << std::endl;
        if (watch && watch->TakeEnded()) std::cout << "animated " << watch->Frames() << std::endl;
        std::cerr << "soak: " << line << " | holiday " << HolidayState::Read().Text() << " | postcard "
                  << PostcardState::Read().Text() << " | map " << map.Text() << "\n";
    }
    return 0;
}

}  // namespace veltrix::soak
