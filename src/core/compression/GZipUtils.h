#pragma once

#include <optional>
#include <stdexcept>

#include "engine/base/Bytes.h"

namespace veltrix::core {

/// Data that is not a whole, sound gzip stream, or that unpacks beyond the limit.
class GZipException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole byte arrays to and from gzip (RFC 1952), on any thread.
class GZipUtils {
public:
    /// A few kilobytes of hostile input can unpack to gigabytes.
    static constexpr size_t kDefaultSizeLimit = 256 * 1024 * 1024;

    static Bytes Compress(ByteView bytes);
    /// Nothing for an empty input; otherwise as `Decompress`.
    static std::optional<Bytes> DecompressFile(ByteView bytes);
    /// Unpacks every member of the stream and ignores what follows them. Throws `GZipException`.
    static Bytes Decompress(ByteView bytes, size_t sizeLimit = kDefaultSizeLimit);
    /// Whether the bytes start with the gzip magic.
    static bool IsCompressed(ByteView bytes);
};

}  // namespace veltrix::core
