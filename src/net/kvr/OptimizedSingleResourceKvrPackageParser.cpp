/*
 * Finds one resource in a package by scanning its table in blocks, and reads the body of the match
 * alone. A call first checks the source and key, then opens a reader, scans for the hash and reads
 * the body; the first step that fails decides the reason given in the failure message. No state
 * outlives a call, so each call opens the source and scans again.
 */
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "net/kvr/HashValue.h"
#include "net/kvr/KvrReader.h"

namespace veltrix::net {

namespace {

using Parser = OptimizedSingleResourceKvrPackageParser;

// The key is judged before the source, so an empty name is reported even when the package is
// missing too. A key given as a hash has nothing to check.
KvrFailReason Check(const Parser::Source& source, Parser::Key key) {
    if (const auto* name = std::get_if<std::string_view>(&key); name && name->empty()) {
        return KvrFailReason::InvalidResourceName;
    }
    if (const auto* path = std::get_if<std::filesystem::path>(&source)) {
        if (path->empty()) return KvrFailReason::InvalidPackageName;
        return std::filesystem::is_regular_file(*path) ? KvrFailReason::None : KvrFailReason::PackageNotFound;
    }
    if (const auto* bytes = std::get_if<ByteView>(&source)) {
        return bytes->empty() ? KvrFailReason::PackageBytesAreNull : KvrFailReason::None;
    }
    return std::get<std::istream*>(source) ? KvrFailReason::None : KvrFailReason::PackageStreamIsNull;
}

KvrReader Open(const Parser::Source& source) {
    if (const auto* path = std::get_if<std::filesystem::path>(&source)) return KvrReader::FromFile(*path);
    if (const auto* bytes = std::get_if<ByteView>(&source)) return KvrReader::FromMemory(*bytes);
    return KvrReader::FromStream(*std::get<std::istream*>(source));
}

uint32_t HashOf(Parser::Key key) {
    const auto* name = std::get_if<std::string_view>(&key);
    return name ? HashValue::Hash(*name) : std::get<uint32_t>(key);
}

static_assert(Parser::kHeaderSize == sizeof(KVRFileHeader));
static_assert(Parser::kCategoryHeaderSize == sizeof(KVRCategoryHeader));
static_assert(Parser::kResourceHeaderSize == sizeof(KVRResourceHeader));
// A full buffer has to end on a record boundary: 1020 / 12 is exactly 85.
static_assert(Parser::kMaxBufferSize % Parser::kResourceHeaderSize == 0);

/// Compares hashes only, and decodes the offset and length of the match alone. A read that ends before a whole
/// record ends the scan as though the hash were absent.
std::optional<KVRResourceHeader> FindResource(const KvrReader& reader, uint32_t hash) {
    std::array<uint8_t, Parser::kMaxBufferSize> buffer;
    uint64_t offset = reader.ResourceTableOffset();
    for (size_t remaining = reader.Header().resourcesCount; remaining > 0;) {
        // With 200 resources the passes ask for 85, 85 and 30 records, the last being 360 bytes.
        const size_t wanted = std::min(remaining * Parser::kResourceHeaderSize, buffer.size());
        // The division drops a record that was cut by a short read. The offset below moves by
        // whole records only, so the next pass reads that record again from its start.
        const size_t records = reader.Read(offset, std::span(buffer).first(wanted)) / Parser::kResourceHeaderSize;
        if (records == 0) break;
        for (size_t i = 0; i < records; ++i) {
            const uint8_t* record = buffer.data() + i * Parser::kResourceHeaderSize;
            uint32_t hashName = 0;
            // Copied out because the byte buffer promises no alignment for a 32-bit read.
            std::memcpy(&hashName, record, sizeof(hashName));
            if (hashName != hash) continue;
            KVRResourceHeader found;
            std::memcpy(&found, record, sizeof(found));
            return found;
        }
        offset += records * Parser::kResourceHeaderSize;
        remaining -= records;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Bytes> Parser::TryGetBytes(const Source& source, Key key, KvrFailMessage& failure) {
    try {
        // Runs inside the try because the file system query can throw. It also overwrites whatever
        // reason an earlier call left in the message.
        failure = {Check(source, key)};
        if (failure.reason != KvrFailReason::None) return std::nullopt;

        const KvrReader reader = Open(source);
        const std::optional<KVRResourceHeader> resource = FindResource(reader, HashOf(key));
        if (!resource) {
            failure = {KvrFailReason::ResourceNotFound};
            return std::nullopt;
        }
        // A body that starts right at the end is refused, even an empty one. With one category and
        // one resource the data starts at 13 + 6 + 12 = 31, so a file of 31 bytes fails at offset
        // 0.
        if (reader.DataOffset() + resource->offset >= reader.Size()) {
            throw std::runtime_error("provided stream is too small to contain declared resource");
        }
        return reader.ReadBody(*resource);
    } catch (const std::exception& error) {
        failure = {KvrFailReason::Exception, error.what()};
        return std::nullopt;
    }
}

std::optional<std::string> Parser::TryGetString(const Source& source, Key key, KvrFailMessage& failure,
                                                KvrTextEncoding encoding) {
    const std::optional<Bytes> body = TryGetBytes(source, key, failure);
    if (!body) return std::nullopt;
    return DecodeText(*body, encoding);
}

}  // namespace veltrix::net
