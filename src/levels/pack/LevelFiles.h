#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "levels/model/LevelData.h"

// A pack is a version, a resource package of levels named by their ids, and a CRC-32 of both.
// A sequence is a version and the ids in playing order. All integers are 32-bit and little-endian.
namespace veltrix::levels {

/// The contents of a pack file. Only a validator looks at the CRC.
struct LevelsPackFile {
    static constexpr size_t kWrapperSize = 8;

    int32_t versionInt = 0;
    Bytes package;

    /// The levels under their ids, with the manifest of their mechanics.
    static LevelsPackFile FromLevels(int32_t versionInt, std::span<const LevelData> levels);
    /// Nothing for a file too short to hold a version and a CRC.
    static std::optional<LevelsPackFile> Parse(ByteView file);
    Bytes Serialize() const;
};

/// The contents of a sequence file, or of its committed copy.
struct SequenceFile {
    int32_t versionInt = 0;
    std::vector<int32_t> ids;

    /// Nothing for a file too short to hold a version and an id. Bytes after the last whole id are ignored.
    static std::optional<SequenceFile> Parse(ByteView file);
    Bytes Serialize() const;
};

/// Decodes a level of a pack and checks its bounds and that it can be played. On failure gives nothing and puts the
/// reason in `error`.
std::optional<LevelData> TryDecodeLevel(ByteView container, std::string* error = nullptr);

}  // namespace veltrix::levels
