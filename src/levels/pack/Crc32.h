#pragma once

#include <cstdint>

#include "core/hashing/Crc32Algorithm.h"
#include "engine/base/Bytes.h"

namespace veltrix::levels {

/// The CRC-32 of zlib and PNG, kept as a running value so that a file can be summed chunk by chunk:
/// `Finish(Append(Append(Begin(), a), b))` is the CRC of a followed by b.
class CRC32 {
public:
    static constexpr uint32_t kPolynomial = 0xEDB88320;
    static constexpr uint32_t kSeed = 0xFFFFFFFF;

    static constexpr uint32_t Begin() { return kSeed; }
    static constexpr uint32_t Finish(uint32_t crc) { return ~crc; }

    /// A view always has its bytes, even none, so only the range can be wrong: one outside the bytes throws
    /// `std::out_of_range`, and an empty one leaves `crc` as it was.
    static uint32_t Append(uint32_t crc, ByteView bytes, int offset, int count) {
        // The core's CRC continues a finished value, which is the running one complemented.
        return ~core::Crc32Algorithm::Append(~crc, bytes, offset, count);
    }
    static uint32_t Append(uint32_t crc, ByteView bytes) { return ~core::Crc32Algorithm::Append(~crc, bytes); }

    static uint32_t Compute(ByteView bytes) { return Finish(Append(Begin(), bytes)); }
    static uint32_t Compute(ByteView bytes, int offset, int count) {
        return Finish(Append(Begin(), bytes, offset, count));
    }
};

}  // namespace veltrix::levels
