/*
 * Reads the package format through one callback that copies bytes from an offset, so files,
 * streams and memory share the same code. The constructor checks the header and that both tables
 * fit, which the later scans and offsets rely on. Tables are scanned in batches without being
 * kept; bodies are copied or inflated on request, and ReadBody refuses one whose size differs from
 * its record.
 */
#include "net/kvr/KvrReader.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/base/Strings.h"

namespace veltrix::net {

namespace {

// One batch holds 682 category records or 341 resource records; the same size serves as the input
// buffer for inflating.
constexpr size_t kBatchBytes = 4096;
constexpr size_t kFirstInflateBytes = 64 * 1024;
// Adding 16 makes zlib expect a gzip wrapper instead of its own.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Lets a read fill records in place, which works because they are packed and match the file's byte
// order.
template <class Record>
std::span<uint8_t> BytesOf(Record* records, size_t count) {
    return {reinterpret_cast<uint8_t*>(records), count * sizeof(Record)};
}

constexpr char32_t kReplacement = 0xFFFD;

std::u32string Utf16Characters(ByteView body) {
    std::u32string characters;
    const size_t units = body.size() / 2;
    // The low byte comes first: bytes 3D D8 00 DE give the units 0xD83D and 0xDE00, which pair up
    // as U+1F600.
    const auto unit = [&body](size_t i) { return static_cast<char16_t>(body[2 * i] | (body[2 * i + 1] << 8)); };
    for (size_t i = 0; i < units; ++i) {
        const char16_t high = unit(i);
        if (high < 0xD800 || high > 0xDFFF) {
            characters += high;
        } else if (high < 0xDC00 && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            // The increment steps over the low half, so it is not read again as a character.
            characters += static_cast<char32_t>(0x10000 + ((high - 0xD800) << 10) + (unit(++i) - 0xDC00));
        } else {
            // An unpaired half costs one replacement, and the unit after it is judged on its own.
            characters += kReplacement;
        }
    }
    // A last odd byte cannot form a unit and counts as one replacement.
    if (body.size() % 2 != 0) characters += kReplacement;
    return characters;
}

}  // namespace

std::string DecodeText(ByteView body, KvrTextEncoding encoding) {
    if (encoding == KvrTextEncoding::Utf16) return ToUtf8(Utf16Characters(body));
    return std::string(AsText(body));
}

KvrReader KvrReader::FromFile(const std::filesystem::path& path) {
    // A pipe at the name would hold the reader for ever, and a device has no end to seek to.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) Fail("'{}' is not a regular file", path.string());
    auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (!*file) Fail("could not open '{}'", path.string());
    KvrReader reader = FromStream(*file);
    // FromStream's callback only refers to the stream. Wrapping it in one that shares ownership
    // keeps the file open for as long as the reader or a copy of it exists.
    reader._readAt = [file, readAt = std::move(reader._readAt)](uint64_t offset, std::span<uint8_t> target) {
        return readAt(offset, target);
    };
    return reader;
}

KvrReader KvrReader::FromMemory(ByteView bytes) {
    return {bytes.size(), [bytes](uint64_t offset, std::span<uint8_t> target) {
                // An offset past the end is clamped and yields 0 bytes. With 100 bytes, a read of
                // 20 at offset 90 copies 10.
                const ByteView rest = bytes.subspan(std::min<uint64_t>(offset, bytes.size()));
                const size_t count = std::min(rest.size(), target.size());
                std::copy_n(rest.begin(), count, target.begin());
                return count;
            }};
}

KvrReader KvrReader::FromStream(std::istream& stream) {
    const std::streamoff start = stream.tellg();
    const std::streamoff end = stream.seekg(0, std::ios::end).tellg();
    // A stream that cannot seek reports -1 as its position.
    if (start < 0 || end < start) Fail("provided stream cannot seek");
    return {static_cast<uint64_t>(end - start), [&stream, start](uint64_t offset, std::span<uint8_t> target) {
                // A read that hit the end leaves error flags set, and without clearing them the
                // next read would fail as well. Reads share the stream's single position, so they
                // must not run at the same time.
                stream.clear();
                stream.seekg(start + static_cast<std::streamoff>(offset));
                stream.read(reinterpret_cast<char*>(target.data()), static_cast<std::streamsize>(target.size()));
                return static_cast<size_t>(stream.gcount());
            }};
}

KvrReader::KvrReader(uint64_t size, ReadAt readAt) : _size(size), _readAt(std::move(readAt)) {
    if (_size < sizeof(KVRFileHeader)) Fail("provided stream is too small to contain a valid header");
    if (const size_t read = _readAt(0, BytesOf(&_header, 1)); read != sizeof(KVRFileHeader)) {
        Fail("read bytes count not equals to required for header. read: {}, req: {}", read, sizeof(KVRFileHeader));
    }
    // Copied out first, because the message formatter takes references and a packed field may not
    // be aligned for one.
    if (const uint16_t definition = _header.resourceDefinition; definition != kKvrResourceDefinition) {
        Fail("provided stream is not a valid KVR file. header.resource_definition. has: {}, valid: {}", definition,
             kKvrResourceDefinition);
    }
    if (const uint16_t version = _header.formatVersion; version != kKvrFormatVersion) {
        Fail("provided stream is not a valid KVR file. header.format_version. has: {}, valid: {}", version,
             kKvrFormatVersion);
    }
    // Only the tables are checked here; an offset or length in a record is tested when its body is
    // read.
    if (_size < ResourceTableOffset()) Fail("provided stream is too small to contain declared categories count");
    if (_size < DataOffset()) Fail("provided stream is too small to contain declared resources count");
}

uint64_t KvrReader::ResourceTableOffset() const {
    // Widened before multiplying, so a huge count cannot wrap and slip past the size checks. Two
    // categories put the resource table at 13 + 2 * 6 = 25, and three resources then put the data
    // at 25 + 3 * 12 = 61.
    return sizeof(KVRFileHeader) + uint64_t{_header.categoriesCount} * sizeof(KVRCategoryHeader);
}

uint64_t KvrReader::DataOffset() const {
    return ResourceTableOffset() + uint64_t{_header.resourcesCount} * sizeof(KVRResourceHeader);
}

template <class Record, class Predicate>
std::optional<Record> KvrReader::Scan(uint64_t offset, uint32_t count, const Predicate& isLast) const {
    std::array<Record, kBatchBytes / sizeof(Record)> batch;
    for (size_t remaining = count; remaining > 0;) {
        // 1000 resource records are read as batches of 341, 341 and 318.
        const size_t batchSize = std::min(remaining, batch.size());
        const std::span<uint8_t> target = BytesOf(batch.data(), batchSize);
        if (_readAt(offset, target) != target.size()) Fail("provided stream ends inside a table");
        for (const Record& record : std::span(batch).first(batchSize)) {
            // Returned by value, since the batch is gone after the call.
            if (isLast(record)) return record;
        }
        offset += target.size();
        remaining -= batchSize;
    }
    return std::nullopt;
}

void KvrReader::ForEachCategory(const std::function<void(const KVRCategoryHeader&)>& visit) const {
    Scan<KVRCategoryHeader>(sizeof(KVRFileHeader), _header.categoriesCount, [&](const KVRCategoryHeader& record) {
        visit(record);
        // Never accepting a record makes the scan run through the whole table.
        return false;
    });
}

void KvrReader::ForEachResource(const std::function<void(const KVRResourceHeader&)>& visit) const {
    Scan<KVRResourceHeader>(ResourceTableOffset(), _header.resourcesCount, [&](const KVRResourceHeader& record) {
        visit(record);
        return false;
    });
}

std::optional<KVRResourceHeader> KvrReader::FindResource(uint32_t hash) const {
    return Scan<KVRResourceHeader>(ResourceTableOffset(), _header.resourcesCount,
                                   [hash](const KVRResourceHeader& record) { return record.hashName == hash; });
}

Bytes KvrReader::ReadBody(const KVRResourceHeader& resource) const {
    // The sum is 64-bit, so a large offset cannot wrap round into the tables.
    const uint64_t start = DataOffset() + resource.offset;
    const size_t length = resource.length;
    Bytes body = _header.dataType == KVRDataType::Compressed ? Inflate(start, length) : Copy(start, length);
    // A body cut short is refused by every reader rather than handed on with a zero-filled tail: a level or a string
    // table with zeros for its end would read as something else, and a refused package is fetched again.
    if (body.size() != length) {
        Fail("read bytes count not equals to required for resource. read: {}, req: {}", body.size(), length);
    }
    return body;
}

Bytes KvrReader::Copy(uint64_t start, size_t length) const {
    // The allocation is limited to what the package holds after the start, whatever length is
    // declared. With a size of 100, a start of 90 and a length of 50, it is 10 bytes, which
    // ReadBody then refuses.
    Bytes body(std::min<uint64_t>(length, _size - std::min(start, _size)));
    body.resize(_readAt(start, body));
    return body;
}

Bytes KvrReader::Inflate(uint64_t start, size_t length) const {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
    // Frees zlib's state on every way out, including the throws below.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&stream, inflateEnd);

    std::array<uint8_t, kBatchBytes> input;
    Bytes body;
    // A length of 0 skips the loop and gives an empty body without reading anything.
    while (stream.total_out < length) {
        if (stream.avail_in == 0) {
            stream.next_in = input.data();
            // The previous input is used up here, so the consumed total points at the next unread
            // byte. At the package's end this reads 0 bytes, and inflate reports Z_BUF_ERROR once
            // it can make no progress.
            stream.avail_in = static_cast<uInt>(_readAt(start + stream.total_in, input));
        }
        // The declared length is only a claim, so memory follows what the member really yields.
        if (stream.avail_out == 0) {
            // For a length of 200000 the buffer grows to 65536, 131072 and then 200000.
            body.resize(std::min(length, std::max(kFirstInflateBytes, 2 * body.size())));
            // Resizing may move the buffer, so the output pointer is set anew, just after the
            // bytes already written.
            stream.next_out = body.data() + stream.total_out;
            stream.avail_out = static_cast<uInt>(body.size() - stream.total_out);
        }
        const int status = inflate(&stream, Z_NO_FLUSH);
        // Either status can leave the body short; that is not an error here, because ReadBody
        // compares the size.
        if (status == Z_STREAM_END || status == Z_BUF_ERROR) break;
        if (status != Z_OK) Fail("could not inflate resource: {}", stream.msg ? stream.msg : zError(status));
    }
    // Drops the part of the buffer that was never filled, so the size tells what was really
    // inflated.
    body.resize(stream.total_out);
    return body;
}

}  // namespace veltrix::net
