/*
 * Converts level packs and sequences to and from their bytes, and decodes single levels out of a
 * pack. The Parse methods check only the length; a level's content is judged later, in
 * TryDecodeLevel.
 */
#include "levels/pack/LevelFiles.h"

#include <cstring>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/hashing/Crc32Algorithm.h"
#include "levels/pack/LevelsMechanicsManifest.h"
#include "levels/validation/LevelBounds.h"
#include "levels/validation/LevelDataValidator.h"
#include "net/kvr/KvrWriter.h"
#include "storage/Serializer.h"

namespace veltrix::levels {
namespace {

constexpr size_t kIntSize = sizeof(int32_t);

// The caller must have checked that four bytes remain at the offset. Copying them avoids an
// aligned read, which a view cannot promise.
int32_t ReadInt(ByteView bytes, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, &bytes[offset], kIntSize);
    return value;
}

// Lowest byte first: 258 is written as 2, 1, 0, 0.
void AppendInt(Bytes& bytes, uint32_t value) {
    for (size_t i = 0; i < kIntSize; ++i) bytes.push_back(value >> 8 * i & 0xFF);
}

}  // namespace

LevelsPackFile LevelsPackFile::FromLevels(int32_t versionInt, std::span<const LevelData> levels) {
    net::KvrWriter writer;
    for (const LevelData& level : levels) writer.Add(std::to_string(level.id), storage::SerializeContainer(level));
    writer.AddText(LevelsMechanicsManifest::kResourceName, LevelsMechanicsManifest::FromLevels(levels).ToJson());
    return {versionInt, writer.Build()};
}

std::optional<LevelsPackFile> LevelsPackFile::Parse(ByteView file) {
    if (file.size() < kWrapperSize) return std::nullopt;
    // The last four bytes, the CRC, are cut off without being compared. A file of exactly eight
    // bytes gives an empty package.
    return LevelsPackFile{ReadInt(file, 0), {file.begin() + kIntSize, file.end() - kIntSize}};
}

Bytes LevelsPackFile::Serialize() const {
    Bytes file;
    AppendInt(file, versionInt);
    file.insert(file.end(), package.begin(), package.end());
    // The sum is taken before its own bytes are appended, so it covers just the version and the
    // package.
    AppendInt(file, core::Crc32Algorithm::Compute(file));
    return file;
}

std::optional<SequenceFile> SequenceFile::Parse(ByteView file) {
    if (file.size() < 2 * kIntSize) return std::nullopt;
    SequenceFile sequence{ReadInt(file, 0)};
    // With 10 bytes, one id is read at 4; the next would need bytes 8 to 11, so the last two are
    // skipped.
    for (size_t at = kIntSize; at + kIntSize <= file.size(); at += kIntSize) sequence.ids.push_back(ReadInt(file, at));
    return sequence;
}

Bytes SequenceFile::Serialize() const {
    Bytes file;
    AppendInt(file, versionInt);
    for (const int32_t id : ids) AppendInt(file, id);
    return file;
}

std::optional<LevelData> TryDecodeLevel(ByteView container, std::string* error) {
    auto level = storage::DeserializeContainerSafe<LevelData>(container, error);
    if (!level) return std::nullopt;
    std::optional<std::string> fault = FindBoundsError(*level);
    if (!fault) {
        const LevelDataValidator::Errors errors = LevelDataValidator::ValidatePlayable(*level);
        // Playability is tested only once the bounds hold, and all its errors are joined into one
        // reason.
        if (!errors.empty()) fault = fmt::format("cannot be played: {}", fmt::join(errors, "; "));
    }
    if (!fault) return level;
    if (error) *error = *fault;
    return std::nullopt;
}

}  // namespace veltrix::levels
