#pragma once

#include "core/compression/GZipUtils.h"

namespace veltrix::core {

/// Compression of byte arrays.
class ICompressDataProvider {
public:
    virtual ~ICompressDataProvider() = default;
    virtual Bytes Compress(ByteView bytes) const = 0;
    /// Nothing for an empty input.
    virtual std::optional<Bytes> Decompress(ByteView bytes) const = 0;
};

/// Compresses with gzip.
class GZipCompressDataProvider final : public ICompressDataProvider {
public:
    Bytes Compress(ByteView bytes) const override { return GZipUtils::Compress(bytes); }
    std::optional<Bytes> Decompress(ByteView bytes) const override { return GZipUtils::DecompressFile(bytes); }
};

}  // namespace veltrix::core
