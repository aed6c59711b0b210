#pragma once

#include <filesystem>
#include <span>

#include "levels/model/LevelData.h"

namespace veltrix::level_generator {

using Levels = std::span<const levels::LevelData>;

/// The pack and the sequence, both as the game's built-in copies and for the back end to serve.
void WriteCoreLevels(const std::filesystem::path& share, int32_t version, Levels levels);
/// "server/levels/<name>.jsonl": one description a line, for the back end to hand out.
void WriteExtraLevels(const std::filesystem::path& share, const std::string& name, Levels levels);

void WriteDescriptions(const std::filesystem::path& folder, Levels levels);
void WriteContactSheets(const std::filesystem::path& folder, const std::string& name, Levels levels);

}  // namespace veltrix::level_generator
