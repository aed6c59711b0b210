#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/hashing/HashAlgorithm.h"
#include "engine/base/Bytes.h"

namespace veltrix::core {

/// The standard CRC-32 (IEEE 802.3), at once or block by block.
class Crc32Algorithm final : public HashAlgorithm {
public:
    /// Continues a finished CRC: `Append(Compute(a), b)` is the CRC of a followed by b.
    static uint32_t Append(uint32_t initial, ByteView input);
    static uint32_t Append(uint32_t initial, ByteView input, int offset, int length);
    static uint32_t Compute(ByteView input);
    static uint32_t Compute(ByteView input, int offset, int length);

    /// Writes the range's CRC into the four bytes behind it, least significant first.
    static uint32_t ComputeAndWriteToEnd(std::span<uint8_t> input, int offset, int length);
    static uint32_t ComputeAndWriteToEnd(std::span<uint8_t> input);
    static bool IsValidWithCrcAtEnd(ByteView input, int offset, int lengthWithCrc);
    static bool IsValidWithCrcAtEnd(ByteView input);

    /// `HashFinal` gives the most significant byte first unless told otherwise.
    explicit Crc32Algorithm(bool isBigEndian = true) : _isBigEndian(isBigEndian) {}

    int HashSize() const override { return 32; }
    void Initialize() override { _currentCrc = 0; }
    void HashCore(ByteView block) override { _currentCrc = Append(_currentCrc, block); }
    Bytes HashFinal() override;

private:
    uint32_t _currentCrc = 0;
    bool _isBigEndian;
};

}  // namespace veltrix::core
