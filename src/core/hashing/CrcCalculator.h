#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"

namespace veltrix::core {

/// The CRC-32 of byte arrays and whole files, from any thread.
class CrcCalculator {
public:
    static constexpr size_t kBufferSizeInKilobytes = 512;
    static constexpr size_t kKilobytesToBytes = 1024;
    /// A file is read through one buffer of this size, never loaded whole.
    static constexpr size_t kBufferSizeInBytes = kBufferSizeInKilobytes * kKilobytesToBytes;

    static uint32_t GetCrc(ByteView data);
    /// Reads the file block by block. Throws `FileException`.
    static uint32_t GetCrc(const std::string& filePath);
    /// Reads on a worker. `done` gets nothing when the file cannot be read or the work was cancelled.
    static void GetCrcAsync(std::string filePath, Callback<std::optional<uint32_t>> done,
                            std::stop_token cancellation = {});
};

/// Compares a file's CRC-32 with an expected one.
class CrcValidator {
public:
    /// Throws `FileException`.
    static bool IsFileValid(const std::string& filePath, uint32_t validCrc);
    /// A file that cannot be read is not valid.
    static void IsFileValidAsync(std::string filePath, uint32_t validCrc, Callback<bool> done);
};

}  // namespace veltrix::core
