/*
 * Serializes levels into files: a binary pack with its sequence, lines of descriptions, single
 * descriptions and SVG sheets. Each writer builds a file's content in memory and hands it to
 * Write, which puts it beside the target under a temporary name and then renames it. The writers
 * share no state, so they may be called in any order.
 */
#include "level_generator/output/Output.h"

#include <fstream>

#include <fmt/format.h>

#include "level_generator/output/ContactSheet.h"
#include "levels/description/LevelDescription.h"
#include "levels/pack/LevelFiles.h"

namespace veltrix::level_generator {
namespace {

/// In one step, so that an interrupted build leaves no half file that looks up to date.
void Write(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    const std::string temporary = path.string() + ".tmp";
    std::ofstream file(temporary, std::ios::binary);
    file << content;
    file.close();
    // Checked after the close, which flushes the buffer, so that a failure to open and a disk that
    // fills up on the last bytes are both caught before the old file is replaced.
    if (!file) throw std::runtime_error("Cannot write " + temporary);
    std::filesystem::rename(temporary, path);
}

}  // namespace

void WriteCoreLevels(const std::filesystem::path& share, int32_t version, Levels levels) {
    levels::SequenceFile sequence{version};
    // The sequence keeps the order of the span.
    for (const levels::LevelData& level : levels) sequence.ids.push_back(level.id);
    const Bytes pack = levels::LevelsPackFile::FromLevels(version, levels).Serialize();
    for (const auto& [asset, bytes] :
         {std::pair("arrowsdata", pack), std::pair("arrowsequence", sequence.Serialize())}) {
        Write(share / fmt::format("{}.dat", asset), AsText(bytes));
        // The asset service is asked for the bare name.
        Write(share / "server" / asset, AsText(bytes));
    }
}

void WriteExtraLevels(const std::filesystem::path& share, const std::string& name, Levels levels) {
    std::string lines;
    for (const levels::LevelData& level : levels) lines += DescribeLevel(level) + "\n";
    Write(share / "server" / "levels" / (name + ".jsonl"), lines);
}

void WriteDescriptions(const std::filesystem::path& folder, Levels levels) {
    for (const levels::LevelData& level : levels) {
        Write(folder / fmt::format("{}.json", level.id), DescribeLevel(level) + "\n");
    }
}

void WriteContactSheets(const std::filesystem::path& folder, const std::string& name, Levels levels) {
    constexpr size_t kLevelsPerSheet = 20;
    for (size_t first = 0; first < levels.size(); first += kLevelsPerSheet) {
        // The last sheet takes what is left: 45 levels give sheets of 20, 20 and 5.
        const Levels sheet = levels.subspan(first, std::min(kLevelsPerSheet, levels.size() - first));
        // Named after the position of its first level, counted from one, not after a level's id:
        // 45 levels give 001, 021 and 041.
        Write(folder / fmt::format("{}-{:03}.svg", name, first + 1), DrawContactSheet(sheet));
    }
}

}  // namespace veltrix::level_generator
