#pragma once

#include <bit>
#include <cstring>
#include <span>

#include "engine/base/Bytes.h"
#include "storage/serializer/Format.h"

namespace veltrix::storage {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

/// Fills a buffer that was sized beforehand.
class ByteWriter {
public:
    explicit ByteWriter(std::span<uint8_t> bytes) : _bytes(bytes) {}

    void WriteBlock(const void* data, size_t size) {
        if (size > _bytes.size() - _offset) ThrowPastEnd();
        if (size > 0) std::memcpy(_bytes.data() + _offset, data, size);
        _offset += size;
    }

    template <class Number>
    void Write(Number value) {
        WriteBlock(&value, sizeof value);
    }

    /// Writes a collection's count; `what` names the collection when it is too long.
    void WriteCount(size_t count, const char* what);

private:
    [[noreturn]] static void ThrowPastEnd();

    std::span<uint8_t> _bytes;
    size_t _offset = 0;
};

/// Reads a buffer front to back, testing its bounds.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : _bytes(bytes) {}

    size_t Offset() const { return _offset; }
    size_t Remaining() const { return _offset < _bytes.size() ? _bytes.size() - _offset : 0; }

    ByteView ReadBlock(size_t size) {
        if (_offset + size > _bytes.size()) ThrowPastEnd();
        _offset += size;
        return _bytes.subspan(_offset - size, size);
    }

    template <class Number>
    Number Read() {
        Number value;
        std::memcpy(&value, ReadBlock(sizeof value).data(), sizeof value);
        return value;
    }

    size_t ReadCount() { return Read<uint16_t>(); }

    /// May pass the end; only a later read fails then.
    void Skip(size_t size) { _offset += size; }

    [[noreturn]] static void ThrowPastEnd();

private:
    ByteView _bytes;
    size_t _offset = 0;
};

}  // namespace veltrix::storage
