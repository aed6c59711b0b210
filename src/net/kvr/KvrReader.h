#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>

#include "engine/base/Bytes.h"
#include "net/kvr/KvrFormat.h"

namespace veltrix::net {

/// The core that every package parser shares. It keeps no tables and throws on anything malformed.
class KvrReader {
public:
    static KvrReader FromFile(const std::filesystem::path& path);
    /// The bytes must outlive the reader.
    static KvrReader FromMemory(ByteView bytes);
    /// The package starts at the stream's position. The stream must outlive the reader.
    static KvrReader FromStream(std::istream& stream);

    const KVRFileHeader& Header() const { return _header; }
    uint64_t Size() const { return _size; }
    uint64_t ResourceTableOffset() const;
    uint64_t DataOffset() const;

    /// Whether the package lists a resource and has a data section at all.
    bool HasResources() const { return _header.resourcesCount > 0 && DataOffset() < _size; }

    void ForEachCategory(const std::function<void(const KVRCategoryHeader&)>& visit) const;
    void ForEachResource(const std::function<void(const KVRResourceHeader&)>& visit) const;

    /// Scans the resource table for the first record of a hash, without allocating.
    std::optional<KVRResourceHeader> FindResource(uint32_t hash) const;

    Bytes ReadBody(const KVRResourceHeader& resource) const;

    /// Fills as much of the target as the package holds at an offset, and returns that count.
    size_t Read(uint64_t offset, std::span<uint8_t> target) const { return _readAt(offset, target); }

private:
    /// Fills as much of the target as the package holds at an offset, and returns that count.
    using ReadAt = std::function<size_t(uint64_t offset, std::span<uint8_t> target)>;

    KvrReader(uint64_t size, ReadAt readAt);

    /// Reads a table in batches until `isLast` accepts a record.
    template <class Record, class Predicate>
    std::optional<Record> Scan(uint64_t offset, uint32_t count, const Predicate& isLast) const;

    Bytes Copy(uint64_t start, size_t length) const;
    Bytes Inflate(uint64_t start, size_t length) const;

    uint64_t _size = 0;
    ReadAt _readAt;
    KVRFileHeader _header;
};

/// A text resource's body in UTF-8. Bytes that are not text in that encoding read as U+FFFD.
std::string DecodeText(ByteView body, KvrTextEncoding encoding);

}  // namespace veltrix::net
