#include "core/hashing/Crc32Algorithm.h"

#include <algorithm>
#include <stdexcept>

#include <zlib.h>

namespace veltrix::core {

namespace {

constexpr int kCrcSize = 4;
/// The CRC of any data followed by its own CRC.
constexpr uint32_t kResidue = 0x2144DF1C;

ByteView Range(ByteView input, int offset, int length) {
    if (offset < 0 || length < 0 || int64_t{offset} + length > std::ssize(input)) throw std::out_of_range("length");
    return input.subspan(offset, length);
}

void RequireRoomForCrc(ByteView input) {
    if (input.size() < kCrcSize) throw std::out_of_range("Input array should be 4 bytes at least");
}

std::array<uint8_t, kCrcSize> LittleEndian(uint32_t crc) {
    return {uint8_t(crc), uint8_t(crc >> 8), uint8_t(crc >> 16), uint8_t(crc >> 24)};
}

}  // namespace

// zlib's CRC-32 is this one, polynomial and inversions alike, and it already takes many bytes a step; a table set of
// our own would only repeat it.
uint32_t Crc32Algorithm::Append(uint32_t initial, ByteView input) {
    // zlib reads a null buffer as a request for the starting value.
    if (input.empty()) return initial;
    return static_cast<uint32_t>(crc32_z(initial, input.data(), input.size()));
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
    return Compute(input, offset, lengthWithCrc) == kResidue;
}

bool Crc32Algorithm::IsValidWithCrcAtEnd(ByteView input) {
    RequireRoomForCrc(input);
    return Compute(input) == kResidue;
}

std::array<uint8_t, 4> Crc32Algorithm::HashFinal() const {
    auto bytes = LittleEndian(_currentCrc);
    if (_isBigEndian) std::ranges::reverse(bytes);
    return bytes;
}

}  // namespace veltrix::core
