/*
 * Checks a sequence file, which is a version integer followed by level ids. Inspect verifies the
 * length, then streams the integers into a SequenceContent, which keeps a count and the extremes
 * instead of the ids. CheckContent judges those figures once the whole file has been read.
 */
#include "levels/pack/SequencePackValidator.h"

#include <cstring>
#include <optional>

#include <fmt/format.h>

namespace veltrix::levels {
namespace {

using Report = LevelsAssetValidationReport;

constexpr int64_t kIntSize = sizeof(int32_t);

struct SequenceContent {
    std::optional<int32_t> versionInt;
    int64_t idsCount = 0;
    // The extremes start reversed, so the first id replaces both.
    int32_t minId = INT32_MAX;
    int32_t maxId = INT32_MIN;

    // The first integer is the version and does not count as an id.
    void Take(int32_t value) {
        if (!versionInt) {
            versionInt = value;
            return;
        }
        ++idsCount;
        minId = std::min(minId, value);
        maxId = std::max(maxId, value);
    }
};

// Reads the version unchecked: Inspect gets here only after at least one whole integer.
Report CheckContent(const SequenceContent& content) {
    constexpr int kMinCount = SequencePackValidator::kMinValidIdsCount;
    constexpr int32_t kMaxId = SequencePackValidator::kMaxPlausibleLevelId;
    if (!PackVersionUtility::IsPlausible(*content.versionInt)) {
        return Report::InvalidContent(fmt::format("Implausible sequence version {}", *content.versionInt));
    }
    // Together with the version, 50 ids make 204 bytes the smallest acceptable file. Passing this
    // check also means that the extremes below come from real ids.
    if (content.idsCount < kMinCount) {
        return Report::InvalidContent(
            fmt::format("Sequence holds {} ids, at least {} required", content.idsCount, kMinCount));
    }
    if (content.minId <= 0 || content.maxId > kMaxId) {
        return Report::InvalidContent(fmt::format("Sequence ids out of range: min {}, max {}, expected 1..{}",
                                                  content.minId, content.maxId, kMaxId));
    }
    // Equal extremes mean that all ids are the same; a sequence with some repeated ids passes.
    if (content.minId == content.maxId) {
        return Report::InvalidContent(
            fmt::format("Sequence holds {} copies of the same id {}", content.idsCount, content.minId));
    }
    return Report::Valid(*content.versionInt);
}

}  // namespace

void SequencePackValidator::Validate(const std::string& path, Callback<PackValidityData> done) const {
    ValidateLevelsAsset("SequencePackValidator", path, Inspect, std::move(done));
}

Report SequencePackValidator::Inspect(const ChunkedFile& file) {
    if (file.size < kIntSize) {
        return Report::Unreadable("FileLoadException", "Sequence file too small to contain version");
    }
    if (file.size % kIntSize != 0) {
        return Report::Unreadable("FileLoadException", "Sequence file length is not aligned to sizeof(int).");
    }
    SequenceContent content;
    int64_t bytesRead = 0;
    file.read([&](ByteView chunk) {
        // Full chunks hold a whole number of integers, so none is split between chunks. The second
        // condition ignores bytes added after the size was taken.
        for (; chunk.size() >= kIntSize && bytesRead < file.size; chunk = chunk.subspan(kIntSize)) {
            int32_t value = 0;
            std::memcpy(&value, chunk.data(), kIntSize);
            content.Take(value);
            bytesRead += kIntSize;
        }
    });
    if (bytesRead < file.size) {
        return Report::Unreadable("EndOfStreamException", "Unexpected end of stream while reading the sequence.");
    }
    return CheckContent(content);
}

}  // namespace veltrix::levels
