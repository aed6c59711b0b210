#include "soak/Damage.h"

#include <fstream>
#include <iostream>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "soak/Playthrough.h"

namespace veltrix::soak {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDamageNames[] = {"delete", "garble", "cut"};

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
    for (const std::string& line : lines) {
        const Json answer = playthrough.Run(line);
        if ((fault = playthrough.Look())) break;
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

std::vector<std::string> BasePlay(int levels) {
    std::vector<std::string> lines = {"online on"};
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
    if (damage == Damage::Cut) {
        bytes.resize(bytes.size() / 2);
    } else {
        std::mt19937_64 random(Fnv(file.filename().string()) ^ bytes.size());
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
    {
        Playthrough playthrough(GameOptions(base));
        if (!Check(playthrough, basePlay, options.faultFolder / "damage-base.txt")) return 1;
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
    const auto tryDamaged = [&](const std::vector<std::string>& damage, const std::string& name, bool isPlayed = true) {
        fs::remove_all(copy);
        if (isPlayed) fs::copy(base, copy, fs::copy_options::recursive);
        Playthrough playthrough(GameOptions(copy));
        std::vector<std::string> lines = damage;
        lines.insert(lines.end(), kPlay.begin(), kPlay.end());
        // The recording plays the base game on an empty folder first.
        const std::vector<std::string> before = isPlayed ? basePlay : std::vector<std::string>();
        faults += !Check(playthrough, lines, options.faultFolder / ("damage-" + name + ".txt"), before);
        ++runs;
    };
    for (const fs::path& file : files) {
        for (const Damage damage : {Damage::Delete, Damage::Garble, Damage::Cut}) {
            std::string name = fmt::format("{}-{}", file.filename().string(), DamageName(damage));
            tryDamaged({fmt::format("damage {} {}", file.string(), DamageName(damage))}, name);
        }
    }
    // A disk that fills under a played game, and one that is full from the first run; then room again.
    const std::vector<std::string> fullDisk = {"full-disk on", "start", "solve",   "wait 3",        "back",
                                               "restart",      "start", "solve 3", "full-disk off", "restart"};
    tryDamaged(fullDisk, "full-disk");
    tryDamaged(fullDisk, "full-disk-first-run", false);
    std::cout << fmt::format("damage: {} files, {} runs, {} faults\n", files.size(), runs, faults);
    return faults;
}

}  // namespace veltrix::soak
