#include "soak/Damage.h"

#include <fstream>
#include <iostream>
#include <random>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "driver/BoardPlay.h"
#include "soak/Holiday.h"
#include "soak/Map.h"
#include "soak/Playthrough.h"
#include "soak/Postcard.h"

namespace veltrix::soak {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDamageNames[] = {"delete", "garble", "cut", "flip"};

/// Proof that the game starts and plays: it reaches a level and makes moves there.
const std::vector<std::string> kPlay = {"start", "solve 3", "wait 1"};

uint64_t Fnv(std::string_view text) {
    uint64_t hash = 1469598103934665603ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Plays the lines and reports whether the game made moves at the end; the fault, if any, becomes a recording.
bool Check(Playthrough& playthrough, const std::vector<std::string>& lines, const fs::path& faultFile,
           const std::vector<std::string>& before = {}) {
    std::optional<std::string> fault;
    for (std::string line : lines) {
        // "must" marks a command that has to succeed.
        const bool isRequired = line.starts_with("must ");
        if (isRequired) line.erase(0, 5);
        const Json answer = playthrough.Run(line);
        if ((fault = playthrough.Look())) break;
        if (isRequired && answer["ok"] != true) {
            fault = fmt::format("{} was refused: {}", line, answer.value("error", std::string()));
            break;
        }
        if (line.starts_with("solve") && answer["ok"] != true) {
            fault = "the game did not play: " + answer.value("error", std::string());
            break;
        }
    }
    if (!fault) return true;
    std::cerr << "FAULT " << faultFile.string() << ": " << *fault << "\n";
    std::vector<std::string> recorded = before;
    recorded.insert(recorded.end(), playthrough.History().begin(), playthrough.History().end());
    WriteRecording(faultFile, recorded, *fault);
    return false;
}

/// The event types that take progress now.
std::set<std::string> LiveEvents() {
    std::set<std::string> live;
    if (PlayableHoliday()) live.insert("holiday");
    if (PlayablePostcard()) live.insert("postcard");
    if (PlayableMap()) live.insert("map");
    return live;
}

/// What the player has that a damaged live-ops record or download must leave alone.
struct Kept {
    int levels = 0;
    int coins = 0;
    std::set<std::string> events;
    /// Every item held, boosters too, for comparing two starts.
    std::string inventory;

    static Kept Read(Playthrough& playthrough) {
        return {playthrough.LevelsCompleted().value_or(-1), playthrough.Coins().value_or(-1), LiveEvents(),
                playthrough.Game().Execute("state")["inventory"].dump()};
    }
};

/// A live-ops record, a downloaded package or cached content: the core's own saves, the desktop modules' state and
/// the local back end's database aside.
bool IsDownloadOrLiveOps(const fs::path& file) {
    const std::string text = file.generic_string();
    return text.find("ops/") != std::string::npos || text.starts_with("files/kgas_cache/") ||
           text.starts_with("TolvaneData/");
}

/// A copy of a stored record, the game's or a module's, a save or a download's bookkeeping: "name_back02".
bool IsRecordCopy(const fs::path& file) {
    const std::string name = file.filename().string();
    const size_t copy = name.rfind("_back");
    const auto isDigit = [&](size_t at) { return std::isdigit(static_cast<unsigned char>(name[at])) != 0; };
    return copy != std::string::npos && name.size() == copy + 7 && isDigit(copy + 5) && isDigit(copy + 6);
}

/// The copy of its record that was written last, and so the one read: a flip in an older copy that decodes is never
/// seen while the newest one reads.
bool IsNewestCopy(const fs::path& folder, const fs::path& file) {
    const std::string name = file.filename().string();
    const size_t copy = name.rfind("_back");
    if (copy == std::string::npos) return true;
    const fs::path path = folder / file;
    const auto written = fs::last_write_time(path);
    for (const auto& entry : fs::directory_iterator(path.parent_path())) {
        const std::string other = entry.path().filename().string();
        if (other != name && other.size() == name.size() && other.starts_with(name.substr(0, copy + 5)) &&
            entry.last_write_time() > written) {
            return false;
        }
    }
    return true;
}

/// Where the game started on a damaged file falls short of the base: progress or coins gone, or an event that does
/// not come back, downloaded again. A package found broken is fetched again at the next app session, so an event
/// may stay away for the first session after the damage, but not for the next one.
std::optional<std::string> Loss(Playthrough& playthrough, const Kept& base) {
    const auto awaitEvents = [&] {
        driver::Driver& game = playthrough.Game();
        driver::WaitForStartUp(game);
        try {
            game.WaitUntil([&] { return std::ranges::includes(LiveEvents(), base.events); }, "the events", 30);
        } catch (const std::exception&) {
        }
        return std::ranges::includes(LiveEvents(), base.events);
    };
    if (!awaitEvents()) {
        playthrough.Run("restart");
        awaitEvents();
    }
    const Kept now = Kept::Read(playthrough);
    if (now.levels < base.levels) return fmt::format("completed levels {} after {}", now.levels, base.levels);
    if (now.coins < base.coins) return fmt::format("{} coins after {}", now.coins, base.coins);
    std::vector<std::string> gone;
    std::ranges::set_difference(base.events, now.events, std::back_inserter(gone));
    if (!gone.empty()) return fmt::format("events gone: {}", fmt::join(gone, ", "));
    return std::nullopt;
}

std::vector<std::string> BasePlay(int levels) {
    // A player who meets every event type: the holiday a few levels in, the map after five won levels, the postcard in
    // the third session a day after the install. A level of each writes its progress and downloads its packages.
    std::vector<std::string> lines = {"online on",  "progress 8", "wait 5", "restart", "wait 5",
                                      "skip 86400", "restart",    "wait 8", "restart", "wait 8"};
    for (const char* event : {"holiday", "postcard", "map"}) {
        lines.insert(lines.end(), {fmt::format("must {} play", event), "solve", "wait 3", "until win_screen 30",
                                   "restart", "until main_screen 30", "wait 3"});
    }
    for (int level = 0; level < levels; ++level) {
        lines.insert(lines.end(), {"start", "solve", "wait 3", "until win_screen 30"});
        lines.push_back("back");
    }
    lines.insert(lines.end(), {"purchase coins_5000", "wait 2", "restart", "until main_screen 30", "wait 2"});
    // A level left half played, so that its save is among the files.
    lines.insert(lines.end(), {"start", "solve 2", "wait 1", "restart", "until main_screen 30", "wait 2"});
    return lines;
}

}  // namespace

Damage ParseDamage(std::string_view name) {
    for (size_t i = 0; i < std::size(kDamageNames); ++i) {
        if (kDamageNames[i] == name) return static_cast<Damage>(i);
    }
    throw std::invalid_argument(fmt::format("no damage {}", name));
}

std::string_view DamageName(Damage damage) {
    return kDamageNames[static_cast<size_t>(damage)];
}

void DamageFile(const fs::path& file, Damage damage) {
    if (damage == Damage::Delete) {
        fs::remove(file);
        return;
    }
    std::string bytes = ReadAll(file);
    std::mt19937_64 random(Fnv(file.filename().string()) ^ bytes.size());
    if (damage == Damage::Cut) {
        bytes.resize(bytes.size() / 2);
    } else if (damage == Damage::Flip) {
        // One byte anywhere, the header, the description, the values or the seal behind them, flipped in at least
        // one bit: without its seal the copy would often still decode, with a wrong number in it.
        if (!bytes.empty()) bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
    } else {
        // A few bytes in every stretch of 64, so that no part of a larger file is spared.
        const size_t changes = std::max<size_t>(1, bytes.size() / 16);
        for (size_t i = 0; i < changes && !bytes.empty(); ++i) bytes[random() % bytes.size()] = char(random());
        if (bytes.empty()) bytes = "\xff\x00garbage";
    }
    WriteAll(file, bytes);
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder));
    }
    std::ranges::sort(files);
    return files;
}

int RunDamage(const DamageOptions& options) {
    const fs::path base = options.workFolder / "base";
    fs::remove_all(options.workFolder);
    const std::vector<std::string> basePlay = BasePlay(options.levels);
    Kept kept;
    // Each damaged copy starts where the base play left the clock, as its recording does.
    DateTime baseEnd;
    {
        Playthrough playthrough(GameOptions(base));
        if (!Check(playthrough, basePlay, options.faultFolder / "damage-base.txt")) return 1;
        kept = Kept::Read(playthrough);
        baseEnd = DateTime::UtcNow();
    }
    if (kept.events.size() < 3) {
        std::cerr << fmt::format("FAULT the base play met only [{}] of the three event types\n",
                                 fmt::join(kept.events, ", "));
        return 1;
    }

    std::vector<fs::path> files = FilesUnder(base);
    if (options.files > 0 && std::cmp_less(options.files, files.size())) {
        std::mt19937_64 random(options.seed);
        std::ranges::shuffle(files, random);
        files.resize(options.files);
        std::ranges::sort(files);
    }

    int faults = 0;
    int runs = 0;
    const fs::path copy = options.workFolder / "copy";
    // Gives what the game holds once it has started on the damage; nothing after a fault. `expected` is what it must
    // hold: a flipped copy is refused for the older one, just as when the copy is missing.
    const auto tryDamaged = [&](const std::vector<std::string>& damage, const std::string& name, bool isPlayed = true,
                                bool isLossChecked = false,
                                const std::optional<Kept>& expected = std::nullopt) -> std::optional<Kept> {
        fs::remove_all(copy);
        driver::DriverOptions game = GameOptions(copy);
        if (isPlayed) {
            fs::copy(base, copy, fs::copy_options::recursive);
            game.date = baseEnd;
        }
        Playthrough playthrough(game);
        // The recording plays the base game on an empty folder first.
        const std::vector<std::string> before = isPlayed ? basePlay : std::vector<std::string>();
        const fs::path faultFile = options.faultFolder / ("damage-" + name + ".txt");
        ++runs;
        if (!Check(playthrough, damage, faultFile, before)) {
            ++faults;
            return std::nullopt;
        }
        std::optional<std::string> loss = isLossChecked ? Loss(playthrough, kept) : std::nullopt;
        if (!isLossChecked) driver::WaitForStartUp(playthrough.Game());
        const Kept seen = Kept::Read(playthrough);
        if (!loss && expected && (seen.levels != expected->levels || seen.inventory != expected->inventory)) {
            loss = fmt::format("the damaged copy was read: completed levels {} and {}, where without it {} and {}",
                               seen.levels, seen.inventory, expected->levels, expected->inventory);
        }
        if (loss) {
            std::cerr << "FAULT " << faultFile.string() << ": " << *loss << "\n";
            std::vector<std::string> recorded = before;
            recorded.insert(recorded.end(), playthrough.History().begin(), playthrough.History().end());
            WriteRecording(faultFile, recorded, *loss);
            ++faults;
            return std::nullopt;
        }
        if (!Check(playthrough, kPlay, faultFile, before)) {
            ++faults;
            return std::nullopt;
        }
        return seen;
    };
    int flips = 0;
    for (const fs::path& file : files) {
        // The copy that a read takes: a flip in an older one is never seen while this one reads.
        const bool isFlipped = IsRecordCopy(file) && IsNewestCopy(base, file);
        std::optional<Kept> withoutCopy;
        for (const Damage damage : {Damage::Delete, Damage::Garble, Damage::Cut, Damage::Flip}) {
            // A flip is judged against the copy deleted, which a flip alone runs too.
            const bool isReference = damage == Damage::Delete && isFlipped && options.only == Damage::Flip;
            if ((damage == Damage::Flip && !isFlipped) || (options.only && damage != *options.only && !isReference)) {
                continue;
            }
            // Named by the whole path: modules keep records of the same names.
            std::string name = fmt::format("{}-{}", file.generic_string(), DamageName(damage));
            std::ranges::replace(name, '/', '_');
            const std::optional<Kept> seen =
                tryDamaged({fmt::format("damage {} {}", file.string(), DamageName(damage))}, name, true,
                           IsDownloadOrLiveOps(file), damage == Damage::Flip ? withoutCopy : std::nullopt);
            if (damage == Damage::Delete) withoutCopy = seen;
            flips += damage == Damage::Flip;
        }
    }
    if (options.only) {
        std::cout << fmt::format("damage: {} files, {} runs ({} copies flipped), {} faults\n", files.size(), runs,
                                 flips, faults);
        return faults;
    }
    // A disk that fills under a played game, and one that is full from the first run; then room again.
    const std::vector<std::string> fullDisk = {"full-disk on", "start", "solve",   "wait 3",        "back",
                                               "restart",      "start", "solve 3", "full-disk off", "restart"};
    tryDamaged(fullDisk, "full-disk");
    tryDamaged(fullDisk, "full-disk-first-run", false);
    std::cout << fmt::format("damage: {} files, {} runs ({} copies flipped), {} faults\n", files.size(), runs, flips,
                             faults);
    return faults;
}

}  // namespace veltrix::soak
