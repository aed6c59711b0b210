/*
 * Appends a checksum and a mark to a record's bytes, and later finds how many bytes of a copy are
 * the record. Both directions use the same sum; a copy that fails it can still pass as a bare
 * container.
 */
#include "storage/local/Seal.h"

#include <algorithm>
#include <array>

#include "core/hashing/Crc32Algorithm.h"
#include "storage/serializer/Container.h"

namespace veltrix::storage {
namespace {

constexpr std::array<uint8_t, 4> kMark = {0xFF, 'C', 'R', 'C'};
constexpr size_t kSumSize = kSealSize - kMark.size();

uint32_t Sum(std::string_view recordName, ByteView record) {
    // Separates the name from the record: without it, "ab" with "c" and "a" with "bc" would give
    // the same sum.
    constexpr uint8_t kEndOfName = 0;
    const uint32_t name =
        core::Crc32Algorithm::Append(core::Crc32Algorithm::Compute(AsBytes(recordName)), ByteView(&kEndOfName, 1));
    return core::Crc32Algorithm::Append(name, record);
}

}  // namespace

Bytes Seal(std::string_view recordName, ByteView record) {
    Bytes copy;
    copy.reserve(record.size() + kSealSize);
    copy.assign(record.begin(), record.end());
    const uint32_t sum = Sum(recordName, record);
    // A sum of 0x11223344 is stored as 44 33 22 11.
    for (size_t i = 0; i < kSumSize; ++i) copy.push_back(static_cast<uint8_t>(sum >> (8 * i)));
    copy.insert(copy.end(), kMark.begin(), kMark.end());
    return copy;
}

std::optional<size_t> Unseal(std::string_view recordName, ByteView copy) {
    const auto bare = [&]() -> std::optional<size_t> {
        if (detail::IsWholeContainer(copy)) return copy.size();
        return std::nullopt;
    };
    // The size is tested first, because last() needs that many bytes to exist.
    if (copy.size() < kSealSize || !std::ranges::equal(copy.last(kMark.size()), kMark)) return bare();
    const size_t length = copy.size() - kSealSize;
    uint32_t stored = 0;
    for (size_t i = 0; i < kSumSize; ++i) stored |= uint32_t{copy[length + i]} << (8 * i);
    // A bare record whose last number happens to be the mark is whole with the mark counted in; a sealed one is not.
    if (stored != Sum(recordName, copy.first(length))) return bare();
    return length;
}

}  // namespace veltrix::storage
