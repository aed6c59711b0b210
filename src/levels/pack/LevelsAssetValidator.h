#pragma once

#include <functional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "levels/pack/PackVersion.h"
#include "platform/analytics/HandledExceptionReason.h"

namespace veltrix::levels {

struct PackValidityData {
    bool isValid = false;
    /// 0.0.0 for a file that is not valid.
    PackVersion version;

    bool operator==(const PackValidityData&) const = default;
};

/// Decides whether a level file may be used, and reports why not. A missing file is invalid without a report.
class ILevelsAssetValidator {
public:
    virtual ~ILevelsAssetValidator() = default;

    /// Scans the file on a worker. The report is sent, and `done` called, on the main thread.
    virtual void Validate(const std::string& path, Callback<PackValidityData> done) const = 0;
};

/// The verdict on one file, with what is to be reported about it.
struct LevelsAssetValidationReport {
    PackValidityData validity;
    platform::HandledExceptionReason reason{};
    /// Empty when there is nothing to report.
    std::string message;

    static LevelsAssetValidationReport Valid(int32_t versionInt);
    static LevelsAssetValidationReport InvalidContent(std::string message);
    static LevelsAssetValidationReport Corrupted(std::string message);
    static LevelsAssetValidationReport Unreadable(std::string_view kind, std::string_view message);
};

/// A file as a validator sees it: its size, and its bytes once, in chunks that are all full but the last.
struct ChunkedFile {
    static constexpr size_t kChunkSize = 65536;
    using Consumer = std::function<void(ByteView)>;

    int64_t size = 0;
    std::function<void(const Consumer&)> read;

    /// The bytes must outlive it.
    static ChunkedFile InMemory(ByteView bytes);
};

/// What the two validators share: the worker, the failures of the file system and the sending of the report.
void ValidateLevelsAsset(const char* source, const std::string& path,
                         LevelsAssetValidationReport (*inspect)(const ChunkedFile&), Callback<PackValidityData> done);

}  // namespace veltrix::levels
