/*
 * Runs soak tests from the command line: a monkey playing at random, a player killed over and
 * over, damaged files, and replays of recordings. `main` turns the arguments into `Options`, `Run`
 * picks the test by its mode, and the number of faults that comes back decides the exit code. The
 * monkey, kills and damage tests are given the same scratch and fault folders. The program is also
 * its own child process for the kills test, a path that leaves `main` before any option is read.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <random>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/container/ProjectContext.h"
#include "driver/Windows.h"
#include "engine/base/Problems.h"
#include "engine/base/Strings.h"
#include "engine/host/HostError.h"
#include "game_services/modes/GameModeController.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "screens/menu/me/AwardsMePage.h"
#include "screens/menu/me/MeWindowController.h"
#include "soak/Damage.h"
#include "soak/Kills.h"
#include "soak/Monkey.h"
#include "soak/Playthrough.h"

using namespace veltrix;
using namespace veltrix::soak;
namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage = R"(usage: veltrix-soak MODE [options]
  monkey [--actions N] [--seed S]   random input, device trouble and correct play, watched after every action
  kills [--kills N] [--seed S]      a player killed at random moments must keep what it finished
  damage [--files N] [--seed S] [--damage delete|garble|cut|flip]
                                    each saved or cached file deleted, garbled or cut, each record's
                                    newest copy flipped anywhere, then a full disk; or only the one damage
  short                             a little of each, for the test suite
  replay [--trace] FILE|FOLDER...   runs recordings, each on an empty data folder
Options: --work DIR (scratch, removed after a clean run), --faults DIR (where a fault's recording goes).)";

/// A new episode starts on an empty data folder, which keeps recordings short.
constexpr int kEpisodeActions = 2000;
/// Enough to tell one fault from a broken build.
constexpr int kMaxMonkeyFaults = 5;

struct Options {
    std::string mode;
    // Below 0 means not given, so that `Run` can fill in the mode's own default. A given 0 is kept
    // as 0.
    int count = -1;
    uint64_t seed = 1;
    // The process id keeps two runs at the same time out of each other's scratch folder, which the
    // monkey empties for every episode.
    fs::path work = fs::temp_directory_path() / fmt::format("veltrix-soak-{}", getpid());
    // A relative path, so recordings land under the folder that the program was started from.
    fs::path faults = "soak-faults";
    bool isTraced = false;
    std::optional<Damage> damage;
    std::vector<fs::path> paths;
};

/// The top window, a level's by the mode it plays in: where the monkey spends its time.
std::string WhereTheMonkeyIs() {
    std::string screen = driver::TopScreen();
    // The holiday's and the postcard's screens share their id.
    if (screen == "ge_screen") {
        const ui::WindowsManager* windows = ui::WindowsManager::Current();
        // `dynamic_cast` gives null for a null window, so without a top window the answer is
        // `:holiday`, as it is for any window that is not the postcard's.
        const bool isPostcard = windows && dynamic_cast<postcard::PostcardEventScreenVc*>(windows->GetTop());
        return screen + (isPostcard ? ":postcard" : ":holiday");
    }
    // The awards lie in the Me window, as one of its pages.
    if (screen == "me") {
        const ui::WindowsManager* windows = ui::WindowsManager::Current();
        const auto* me = windows ? dynamic_cast<screens::MeWindowController*>(windows->GetTop()) : nullptr;
        const screens::MeWindowElementModel* page = me ? me->CurrentModel() : nullptr;
        // With no page, no spawned content or another page's content, the cast is not reached or
        // gives null, and the name stays plain `me`.
        if (page && dynamic_cast<screens::AwardsMePage*>(page->SpawnedContent.Get())) return screen + ":awards";
        return screen;
    }
    if (screen != "game_screen") return screen;
    const auto* modes = core::ProjectContext::TryGetInstance<game_services::GameModeController>();
    using game_data::GameMode;
    // Without a controller the mode counts as `Default`. A mode that has no case here is counted
    // under plain `game_screen`, so a new one stays hidden in that share until it gets a case.
    switch (modes ? modes->ActualGameMode() : GameMode::Default) {
        case GameMode::Tutorial: return screen + ":tutorial";
        case GameMode::DailyChallenge: return screen + ":daily";
        case GameMode::CorePreparation: return screen + ":holiday";
        case GameMode::CorePostcards: return screen + ":postcard";
        case GameMode::CoreMapsSimple: return screen + ":map";
        default: return screen;
    }
}

// Takes the first argument as the mode and walks over the rest. Options may come in any order, and
// a repeated one replaces the earlier value. The mode's name is not checked here but in `Run`, and
// an option that the mode has no use for is accepted without a word.
Options Parse(int argc, char** argv) {
    Options options;
    if (argc < 2) throw std::invalid_argument("no mode");
    options.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        // Moves the loop's own index on, so the value is not read again as an option: for `--seed
        // 7`, `i` goes from `--seed` to `7`, and the loop then continues behind it. Call it once
        // per option.
        const auto value = [&] {
            if (++i == argc) throw std::invalid_argument(word + " needs a value");
            return std::string(argv[i]);
        };
        const auto number = [&] {
            const std::string text = value();
            const auto parsed = ParseInt64(text);
            if (!parsed || *parsed < 0) throw std::invalid_argument("not a count: " + text);
            return *parsed;
        };
        if (word == "--actions" || word == "--kills" || word == "--files") {
            options.count = static_cast<int>(number());
        } else if (word == "--seed") {
            options.seed = number();
        } else if (word == "--work") {
            options.work = value();
        } else if (word == "--faults") {
            options.faults = value();
        } else if (word == "--damage") {
            options.damage = ParseDamage(value());
        } else if (word == "--trace") {
            options.isTraced = true;
        } else if (word.starts_with("--")) {
            // Must stay behind the known options, since they start with the same two dashes. What
            // gets past it is taken as a path, which only `replay` reads.
            throw std::invalid_argument("unknown option " + word);
        } else {
            options.paths.emplace_back(word);
        }
    }
    return options;
}

// Plays episodes until the actions are used up or the fault limit is reached. Without faults,
// 200000 actions make 100 episodes of 2000. A fault ends its episode early, and the next one
// starts afresh with the actions that are left.
int RunMonkey(int actions, uint64_t seed, const fs::path& work, const fs::path& faultFolder) {
    const auto started = std::chrono::steady_clock::now();
    int done = 0;
    int faults = 0;
    int deepest = 0;
    int handled = 0;
    /// Actions taken on each top window: where the monkey spends its time.
    std::map<std::string, int> screens;
    for (int episode = 0; done < actions && faults < kMaxMonkeyFaults; ++episode) {
        const fs::path folder = work / "monkey";
        // The playthrough of the episode before is already destroyed here, as it lives inside the
        // loop body. Without the removal an episode would start on old data, and its recording
        // could not be replayed on an empty folder.
        fs::remove_all(folder);
        // Both generators depend only on the seed and the episode, so the same seed draws the same
        // numbers again. The factor keeps neighbouring seeds apart: seed 1 starts at 1000003 and
        // seed 2 at 2000006, whereas a plain sum would make episode 1 of seed 1 equal to episode 0
        // of seed 2.
        Monkey monkey(seed * 1000003 + episode, Temper::Wild);
        std::mt19937_64 random(seed * 7919 + episode);
        Playthrough playthrough(GameOptions(folder / "data"));
        playthrough.Game();
        // Some episodes begin as a new player; the others deep in the game, where the later mechanics are.
        if (random() % 10 >= 3) playthrough.Run(fmt::format("progress {}", random() % 120));
        for (int action = 0; action < kEpisodeActions && done < actions; ++action, ++done) {
            const std::string line = monkey.Next();
            playthrough.Run(line);
            deepest = std::max(deepest, playthrough.LevelsCompleted().value_or(0));
            ++screens[WhereTheMonkeyIs()];
            if (const std::optional<std::string> fault = playthrough.Look(monkey.IsInBackground())) {
                // An episode records one fault at most, so seed and episode make the name unique
                // within a run. A later run with the same seed and fault folder can arrive at the
                // same name.
                const fs::path file = faultFolder / fmt::format("monkey-{}-{}.txt", seed, episode);
                std::cerr << fmt::format("FAULT after {}: {}\nrecorded in {}\n", line, *fault, file.string());
                WriteRecording(file, playthrough.History(), *fault);
                ++faults;
                break;
            }
        }
        // Reached after a fault too, since the `break` leaves only the inner loop.
        handled += playthrough.HandledExceptions();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    screens.erase("");
    std::vector<std::pair<std::string, int>> byUse(screens.begin(), screens.end());
    // The map hands the windows over sorted by name, and the stable sort keeps that order among
    // equal counts.
    std::ranges::stable_sort(byUse, std::greater(), &std::pair<std::string, int>::second);
    std::vector<std::string> shares;
    for (const auto& [screen, count] : byUse) shares.push_back(fmt::format("{} {:.1f}%", screen, 100.0 * count / done));
    std::cout << fmt::format("monkey: {} actions in {:.0f} s, deepest {} levels, {} handled exceptions, {} faults\n",
                             done, seconds, deepest, handled, faults);
    std::cout << fmt::format("monkey: {} windows seen, by the share of actions on top: {}\n", byUse.size(),
                             fmt::join(shares, ", "));
    Problems::Clear();
    return faults;
}

// Takes a file named directly whatever its extension, but from a folder only the `.txt` files
// lying right in it, not those in subfolders.
int RunReplays(const std::vector<fs::path>& paths, bool isTraced) {
    std::vector<fs::path> files;
    for (const fs::path& path : paths) {
        if (!fs::is_directory(path)) {
            files.push_back(path);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(path)) {
            if (entry.path().extension() == ".txt") files.push_back(entry.path());
        }
    }
    // A directory is listed in no particular order, so sorting makes the order of the replays
    // repeatable. It also reorders paths given by hand.
    std::ranges::sort(files);
    int faults = 0;
    for (const fs::path& file : files) {
        if (const std::optional<std::string> fault = Replay(file, isTraced)) {
            std::cerr << "FAULT " << *fault << "\n";
            ++faults;
        }
    }
    std::cout << fmt::format("replay: {} recordings, {} faults\n", files.size(), faults);
    return faults;
}

int Run(const Options& options, const fs::path& program) {
    const auto count = [&](int fallback) { return options.count >= 0 ? options.count : fallback; };
    if (options.mode == "monkey") return RunMonkey(count(200000), options.seed, options.work, options.faults);
    if (options.mode == "kills") {
        return RunKills({.kills = count(500),
                         .seed = options.seed,
                         .program = program,
                         .workFolder = options.work,
                         .faultFolder = options.faults});
    }
    if (options.mode == "damage") {
        return RunDamage({.files = count(0),
                          .seed = options.seed,
                          .only = options.damage,
                          .workFolder = options.work,
                          .faultFolder = options.faults});
    }
    if (options.mode == "short") {
        // The sizes are fixed here, so `--actions`, `--kills`, `--files` and `--damage` have no
        // effect on this mode. 800 actions fit into one episode unless a fault cuts it short, and
        // ten kills are one full round of the ten described at `RunKills`.
        int faults = RunMonkey(800, options.seed, options.work, options.faults);
        faults += RunKills({.kills = 10,
                            .seed = options.seed,
                            .program = program,
                            .workFolder = options.work,
                            .faultFolder = options.faults});
        faults += RunDamage(
            {.levels = 1, .files = 3, .seed = options.seed, .workFolder = options.work, .faultFolder = options.faults});
        return faults;
    }
    if (options.mode == "replay") return RunReplays(options.paths, options.isTraced);
    throw std::invalid_argument("unknown mode " + options.mode);
}

}  // namespace

int main(int argc, char** argv) {
    // The child of `kills`: data folder, seed, what it plays, clock and how many actions before it quits (0: until
    // killed).
    if (argc == 7 && std::string_view(argv[1]) == "child") {
        // A number that cannot be read falls back to its default instead of stopping the child:
        // seed 1, clock 0, and 0 actions, which means playing until killed.
        return RunKilledChild(argv[2], ParseInt64(argv[3]).value_or(1), argv[4], ParseInt64(argv[5]).value_or(0),
                              static_cast<int>(ParseInt64(argv[6]).value_or(0)));
    }
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "veltrix-soak: " << error.what() << "\n" << kUsage << "\n";
        // 2 tells a wrong command line from a run that found faults, which gives 1.
        return 2;
    }
    return RunProgram("veltrix-soak", [&] {
        // Resolves the link to the real path of this binary, which the kills test needs to start
        // it again as a child.
        const int faults = Run(options, fs::canonical("/proc/self/exe"));
        // Deletes the whole folder, also one named with `--work`, so that must not hold anything
        // worth keeping. After a fault it stays for inspection.
        if (faults == 0) fs::remove_all(options.work);
        return faults == 0 ? 0 : 1;
    });
}
