/*
 * Checks a pack in a single pass over its chunks, keeping just a few bytes from its start and end.
 * The file is a version integer, the package and a four-byte CRC of all that precedes it. Inspect
 * feeds the CRC while it copies the lead and the trailer aside, and CheckContent sees the version
 * and package header only once the length and the CRC agree. Validate hands Inspect to the shared
 * routine, which deals with the worker and the report.
 */
#include "levels/pack/LevelsPackValidator.h"

#include <cstring>
#include <optional>

#include <fmt/format.h>

#include "levels/pack/Crc32.h"
#include "levels/pack/LevelFiles.h"
#include "net/kvr/KvrFormat.h"

namespace veltrix::levels {
namespace {

using Report = LevelsAssetValidationReport;

constexpr size_t kIntSize = sizeof(int32_t);
constexpr size_t kLeadSize = kIntSize + sizeof(net::KVRFileHeader);

// Copies the bytes because the offset need not be aligned for `T`. There is no bounds check, so
// the caller must know that enough bytes are there.
template <class T>
T ReadAt(const Bytes& bytes, size_t offset) {
    T value;
    std::memcpy(&value, &bytes[offset], sizeof(T));
    return value;
}

/// `lead` is the start of the file before its CRC, up to the end of the package's header.
Report CheckContent(const Bytes& lead, uint64_t payloadSize) {
    const auto version = ReadAt<int32_t>(lead, 0);
    if (!PackVersionUtility::IsPlausible(version)) {
        return Report::InvalidContent(fmt::format("Implausible pack version {}", version));
    }
    // Must come before the header is read, since a small file leaves `lead` shorter than the
    // header.
    if (lead.size() < kLeadSize) return Report::InvalidContent("Pack is too small to contain an KVR file header");

    const auto header = ReadAt<net::KVRFileHeader>(lead, kIntSize);
    const uint16_t definition = header.resourceDefinition;
    // Widened to 64 bits so that the table size computed below does not wrap in 32-bit arithmetic.
    const uint64_t categories = header.categoriesCount;
    const uint64_t resources = header.resourcesCount;
    if (definition != net::kKvrResourceDefinition) {
        return Report::InvalidContent(fmt::format("Not an KVR package: resource_definition {}, expected {}", definition,
                                                  net::kKvrResourceDefinition));
    }
    if (categories == 0 || resources == 0) {
        return Report::InvalidContent(
            fmt::format("KVR package is empty: {} categories, {} resources", categories, resources));
    }
    // A table that would fill the payload exactly is refused too, as it leaves no room for
    // resource data.
    if (resources * sizeof(net::KVRResourceHeader) + sizeof(net::KVRFileHeader) >= payloadSize) {
        return Report::InvalidContent(fmt::format(
            "KVR resource table ({} resources) does not fit into {} bytes of payload", resources, payloadSize));
    }
    return Report::Valid(version);
}

}  // namespace

void LevelsPackValidator::Validate(const std::string& path, Callback<PackValidityData> done) const {
    ValidateLevelsAsset("LevelsPackValidator", path, Inspect, std::move(done));
}

Report LevelsPackValidator::Inspect(const ChunkedFile& file) {
    const auto size = static_cast<size_t>(file.size);
    // Also keeps the size subtractions below from wrapping around zero.
    if (size < LevelsPackFile::kWrapperSize) {
        return Report::Unreadable("FileLoadException", "File size too small for Version and CRC32;");
    }
    size_t bodyLeft = size - kIntSize;
    uint32_t running = CRC32::Begin();
    Bytes lead;
    Bytes trailer;
    // Stops at the limit, so a header or trailer split between chunks is pieced together and later
    // bytes add nothing.
    const auto fill = [](Bytes& target, size_t limit, ByteView from) {
        target.insert(target.end(), from.begin(), from.begin() + std::min(limit - target.size(), from.size()));
    };
    // Set by the first chunk alone. If no chunk comes at all it stays unset, and the check of
    // `bodyLeft` reports the failure.
    std::optional<bool> hasVersion;
    file.read([&](ByteView chunk) {
        // The CRC may straddle two chunks. For 65538 bytes the body is 65534, so the first chunk
        // gives 2 trailer bytes and the second the other 2.
        const ByteView body = chunk.first(std::min(bodyLeft, chunk.size()));
        if (!hasVersion) hasVersion = body.size() >= kIntSize;
        bodyLeft -= body.size();
        running = CRC32::Append(running, body);
        fill(lead, kLeadSize, body);
        fill(trailer, kIntSize, chunk.subspan(body.size()));
    });
    // Only a file that shrank since its size was taken gives a first chunk this short.
    if (hasVersion == false) {
        return Report::Unreadable("FileLoadException", "Pack too small to contain a version header.");
    }
    if (bodyLeft > 0) {
        return Report::Unreadable("EndOfStreamException", "Unexpected end of stream while reading pack body.");
    }
    if (trailer.size() < kIntSize) return Report::Unreadable("EndOfStreamException", "Missing trailing CRC32.");

    const auto stored = ReadAt<int32_t>(trailer, 0);
    const auto computed = static_cast<int32_t>(CRC32::Finish(running));
    if (stored != computed) {
        return Report::Corrupted(
            fmt::format("CRC32 mismatch: stored {}, computed {}, size {} bytes", stored, computed, size));
    }
    return CheckContent(lead, size - LevelsPackFile::kWrapperSize);
}

}  // namespace veltrix::levels
