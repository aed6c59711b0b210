/*
 * Holds the failure paths of the byte cursors and the check that a collection's count fits its
 * 16-bit field.
 */
#include "storage/serializer/ByteCursor.h"

#include <fmt/format.h>

namespace veltrix::storage {

void ByteWriter::WriteCount(size_t count, const char* what) {
    if (count > kMaxCount) {
        throw SerializationError(
            fmt::format("Try serialize too long {}. length: {}. limit: {}", what, count, kMaxCount));
    }
    // Without the test above the cast would wrap, and 65536 items would be recorded as 0.
    Write(static_cast<uint16_t>(count));
}

void ByteWriter::ThrowPastEnd() {
    throw SerializationError("[Serializer] Write past the end of the buffer");
}

void ByteReader::ThrowPastEnd() {
    throw SerializationError("[Serializer] Read past the end of the buffer");
}

}  // namespace veltrix::storage
