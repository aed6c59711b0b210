/*
 * Packs and unpacks whole byte arrays through zlib. Both directions take the same course:
 * `SetInput` points a zeroed stream at the caller's bytes, the init call allocates zlib's state,
 * and a `StreamGuard` frees that state on return or throw. Calls share no state.
 */
#include "core/compression/GZipUtils.h"

#include <array>
#include <limits>
#include <memory>
#include <string>

#define ZLIB_CONST
#include <zlib.h>

namespace veltrix::core {

namespace {

// Adding 16 makes zlib write and expect a gzip header and trailer instead of its own wrapper.
constexpr int kGZipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kChunkSize = 16 * 1024;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_streamp)>;

[[noreturn]] void Fail(const z_stream& stream, int status) {
    // `Decompress` offers an empty chunk on each pass, so there only missing input can leave zlib
    // unable to go on.
    const char* cause = status == Z_BUF_ERROR ? "the data ends early" : stream.msg ? stream.msg : zError(status);
    throw GZipException(std::string("gzip: ") + cause);
}

void SetInput(z_stream& stream, ByteView bytes) {
    if (bytes.size() > std::numeric_limits<int>::max()) throw GZipException("gzip: the data is too large");
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());
}

}  // namespace

Bytes GZipUtils::Compress(ByteView bytes) {
    z_stream stream{};
    SetInput(stream, bytes);
    int status =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGZipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    if (status != Z_OK) Fail(stream, status);
    const StreamGuard guard(&stream, &deflateEnd);

    // `deflateBound` gives the worst-case size, so a single `deflate` call can finish the stream.
    Bytes packed(deflateBound(&stream, bytes.size()));
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    status = deflate(&stream, Z_FINISH);
    if (status != Z_STREAM_END) Fail(stream, status);
    packed.resize(stream.total_out);
    return packed;
}

std::optional<Bytes> GZipUtils::DecompressFile(ByteView bytes) {
    if (bytes.empty()) return std::nullopt;
    return Decompress(bytes);
}

Bytes GZipUtils::Decompress(ByteView bytes, size_t sizeLimit) {
    z_stream stream{};
    SetInput(stream, bytes);
    if (const int status = inflateInit2(&stream, kGZipWindowBits); status != Z_OK) Fail(stream, status);
    const StreamGuard guard(&stream, &inflateEnd);

    Bytes plain;
    std::array<uint8_t, kChunkSize> chunk;
    while (true) {
        stream.next_out = chunk.data();
        stream.avail_out = kChunkSize;
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) Fail(stream, status);

        const size_t produced = kChunkSize - stream.avail_out;
        // Checked before appending, so `plain` never exceeds the limit and the subtraction cannot
        // wrap. With a limit of 20000, a full first chunk of 16384 leaves room for 3616.
        if (produced > sizeLimit - plain.size()) throw GZipException("gzip: the content is too large");
        plain.insert(plain.end(), chunk.begin(), chunk.begin() + produced);

        if (status == Z_STREAM_END) {
            // `inflateReset` keeps the input position, so the next member is read from where this
            // one ended. The size limit covers all members together.
            if (!IsCompressed(bytes.last(stream.avail_in))) return plain;
            inflateReset(&stream);
        }
    }
}

bool GZipUtils::IsCompressed(ByteView bytes) {
    return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

}  // namespace veltrix::core
