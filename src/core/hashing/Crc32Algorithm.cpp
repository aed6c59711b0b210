/*
 * Computes a CRC-32 over byte ranges, and writes or checks one stored in the four bytes after the
 * data. The computing forms all end in one table-driven Append, which continues from an earlier
 * result, so data can be fed in pieces. The tables are built on first use and shared from then on.
 */
#include "core/hashing/Crc32Algorithm.h"

#include <algorithm>
#include <stdexcept>

namespace veltrix::core {

namespace {

constexpr int kCrcSize = 4;
/// The CRC of any data followed by its own CRC.
constexpr uint32_t kResidue = 0x2144DF1C;

ByteView Range(ByteView input, int offset, int length) {
    // Added in 64 bits, since offset + length could overflow an int and slip past the test.
    if (offset < 0 || length < 0 || int64_t{offset} + length > std::ssize(input)) throw std::out_of_range("length");
    return input.subspan(offset, length);
}

void RequireRoomForCrc(ByteView input) {
    if (input.size() < kCrcSize) throw std::out_of_range("Input array should be 4 bytes at least");
}

// Shifts fix the byte order whatever the machine's own: 0x2144DF1C becomes 1C DF 44 21.
std::array<uint8_t, kCrcSize> LittleEndian(uint32_t crc) {
    return {uint8_t(crc), uint8_t(crc >> 8), uint8_t(crc >> 16), uint8_t(crc >> 24)};
}

/// Sixteen tables of 256, so that sixteen bytes take one step. Built once, then only read.
class SafeProxy {
public:
    static constexpr uint32_t kPoly = 0xEDB88320;
    static constexpr int kSlice = 16;

    SafeProxy() {
        for (uint32_t index = 0; index < 256; ++index) {
            uint32_t crc = index;
            // Table t takes the byte through t zero bytes more than table 0 does.
            for (int table = 0; table < kSlice; ++table) {
                // Low bit first: index 128 shifts down to 1 in seven rounds, and the eighth leaves
                // kPoly, which is entry 128 of table 0.
                for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? kPoly : 0);
                _table[table * 256 + index] = crc;
            }
        }
    }

    uint32_t Append(uint32_t initial, ByteView input) const {
        // Undoes the inversion of the earlier result, so a second piece carries on where the first
        // stopped. An initial 0 starts from all ones.
        uint32_t crc = ~initial;
        const uint8_t* data = input.data();
        size_t left = input.size();
        for (; left >= kSlice; left -= kSlice, data += kSlice) {
            // The running CRC affects only the first four bytes of a block; the other twelve are
            // looked up as they are.
            const uint32_t head =
                crc ^ (uint32_t{data[0]} | uint32_t{data[1]} << 8 | uint32_t{data[2]} << 16 | uint32_t{data[3]} << 24);
            crc = 0;
            // Byte k has 15 - k bytes after it in the block, hence its table: byte 0 uses table
            // 15, byte 15 uses table 0.
            for (int k = 0; k < 4; ++k) crc ^= Entry(kSlice - 1 - k, static_cast<uint8_t>(head >> (8 * k)));
            for (int k = 4; k < kSlice; ++k) crc ^= Entry(kSlice - 1 - k, data[k]);
        }
        // Takes the last 0 to 15 bytes singly: 35 bytes make two blocks and leave 3.
        for (; left > 0; --left, ++data) crc = Entry(0, static_cast<uint8_t>(crc ^ *data)) ^ (crc >> 8);
        return ~crc;
    }

private:
    uint32_t Entry(int table, uint8_t index) const { return _table[table * 256 + index]; }

    std::array<uint32_t, kSlice * 256> _table{};
};

const SafeProxy& Proxy() {
    // A local static is initialized once even when several threads arrive together.
    static const SafeProxy proxy;
    return proxy;
}

}  // namespace

uint32_t Crc32Algorithm::Append(uint32_t initial, ByteView input) {
    return Proxy().Append(initial, input);
}

uint32_t Crc32Algorithm::Append(uint32_t initial, ByteView input, int offset, int length) {
    return Append(initial, Range(input, offset, length));
}

uint32_t Crc32Algorithm::Compute(ByteView input) {
    return Append(0, input);
}

uint32_t Crc32Algorithm::Compute(ByteView input, int offset, int length) {
    return Append(0, input, offset, length);
}

uint32_t Crc32Algorithm::ComputeAndWriteToEnd(std::span<uint8_t> input, int offset, int length) {
    // Tested before anything is written. With 12 bytes, offset 2 and length 6 just fit, and the
    // CRC fills bytes 8 to 11. Negative values are left to Range, which Compute reaches before the
    // copy.
    if (int64_t{offset} + length + kCrcSize > std::ssize(input)) {
        throw std::out_of_range("Length of data should be less than array length - 4 bytes of CRC data");
    }
    const uint32_t crc = Compute(input, offset, length);
    std::ranges::copy(LittleEndian(crc), input.begin() + offset + length);
    return crc;
}

uint32_t Crc32Algorithm::ComputeAndWriteToEnd(std::span<uint8_t> input) {
    RequireRoomForCrc(input);
    return ComputeAndWriteToEnd(input, 0, static_cast<int>(input.size()) - kCrcSize);
}

bool Crc32Algorithm::IsValidWithCrcAtEnd(ByteView input, int offset, int lengthWithCrc) {
    // The range includes the stored CRC, so intact data gives the same residue whatever its
    // content. This holds for the little-endian order that ComputeAndWriteToEnd writes.
    return Compute(input, offset, lengthWithCrc) == kResidue;
}

bool Crc32Algorithm::IsValidWithCrcAtEnd(ByteView input) {
    RequireRoomForCrc(input);
    return Compute(input) == kResidue;
}

Bytes Crc32Algorithm::HashFinal() {
    auto bytes = LittleEndian(_currentCrc);
    // Reverses only the returned copy; the running value keeps its form.
    if (_isBigEndian) std::ranges::reverse(bytes);
    return {bytes.begin(), bytes.end()};
}

}  // namespace veltrix::core
