/*
 * Wraps a root record in a container that describes its own types, and reads it back. The layout
 * is a version byte, the header, the type description, a marker byte holding the root's class id,
 * and the content. Writing measures first, allocates that much and fills it front to back; reading
 * loads the description into the reader before it touches the content. The Try functions turn
 * exceptions into a message and a failed result.
 */
#include "storage/serializer/Container.h"

#include <limits>

#include <fmt/format.h>

namespace veltrix::storage::detail {
namespace {

constexpr uint8_t kFormatVersion = 1;
// One byte of format version and 18 of header.
constexpr uint32_t kDescriptionOffset = 19;
constexpr size_t kMarkerSize = 1;

/// The 18 bytes after the format version. Readers use only the description's length.
struct SerializationHeader {
    uint16_t payloadType = 0;
    uint16_t payloadVersion = 0;
    uint32_t descriptionPointer = 0;
    uint16_t descriptionLength = 0;
    uint32_t contentPointer = 0;
    uint32_t contentLength = 0;
};

// Written field by field, because the struct in memory usually has two bytes of padding after
// `descriptionLength` that the format does not have.
void WriteHeader(ByteWriter& writer, const SerializationHeader& header) {
    writer.Write(header.payloadType);
    writer.Write(header.payloadVersion);
    writer.Write(header.descriptionPointer);
    writer.Write(header.descriptionLength);
    writer.Write(header.contentPointer);
    writer.Write(header.contentLength);
}

SerializationHeader ReadHeader(ByteReader& reader) {
    // A braced list is evaluated from left to right, so these reads follow the order of the bytes
    // and must keep it.
    return {
        .payloadType = reader.Read<uint16_t>(),
        .payloadVersion = reader.Read<uint16_t>(),
        .descriptionPointer = reader.Read<uint32_t>(),
        .descriptionLength = reader.Read<uint16_t>(),
        .contentPointer = reader.Read<uint32_t>(),
        .contentLength = reader.Read<uint32_t>(),
    };
}

void ReadMarker(const RecordCodec& root, ByteReader& reader) {
    if (const auto marker = reader.Read<uint8_t>(); marker != root.ClassId()) {
        throw SerializationError(
            fmt::format("{}GeneratedContainer. DeserializeContent. wrong marker. has: {}, wait: {}", root.Name(),
                        marker, root.ClassId()));
    }
}

}  // namespace

Bytes WriteValue(const ValueCodec& codec, const void* value) {
    // Size must agree with what Write produces: too small and the writer throws, too large and
    // unused bytes are left at the end.
    Bytes bytes(codec.Size(value));
    ByteWriter writer(bytes);
    codec.Write(writer, value);
    return bytes;
}

void WriteContent(const RecordCodec& root, const void* record, std::span<uint8_t> bytes, size_t& offset) {
    // Measured first, so that a null record or a buffer too short leaves the bytes as they were.
    const size_t size = kMarkerSize + root.Size(record);
    // The offset is tested first, so that the subtraction cannot wrap.
    if (offset > bytes.size() || size > bytes.size() - offset) {
        throw SerializationError(fmt::format("[Serializer] No room for the content of '{}'", root.Name()));
    }
    ByteWriter writer(bytes.subspan(offset, size));
    writer.Write(root.ClassId());
    root.Write(writer, record);
    // Moved only once everything is written, so a failure leaves the offset where it was.
    offset += size;
}

Bytes WriteContainer(const RecordCodec& root, const void* record) {
    const size_t contentSize = root.Size(record);
    const Bytes& description = root.Description();
    // The header holds the description's length in 16 bits and the content's in 32: a larger one would wrap and the
    // container would read back as garbage, so it is refused here.
    if (description.size() > kMaxCount || contentSize > std::numeric_limits<uint32_t>::max()) {
        throw SerializationError(fmt::format("[Serializer] The container of '{}' is too large", root.Name()));
    }
    const auto descriptionLength = static_cast<uint16_t>(description.size());

    // The content pointer aims at the marker, while the content length leaves it out. With a
    // description of 30 bytes and content of 100, the marker stands at 49 and the whole is 150
    // bytes.
    Bytes bytes(kDescriptionOffset + descriptionLength + kMarkerSize + contentSize);
    ByteWriter writer(bytes);
    writer.Write(kFormatVersion);
    WriteHeader(writer, {
                            .payloadType = root.ContainerId(),
                            .payloadVersion = root.ContainerVersion(),
                            .descriptionPointer = kDescriptionOffset,
                            .descriptionLength = descriptionLength,
                            .contentPointer = kDescriptionOffset + descriptionLength,
                            .contentLength = static_cast<uint32_t>(contentSize),
                        });
    writer.WriteBlock(description.data(), description.size());
    writer.Write(root.ClassId());
    root.Write(writer, record);
    return bytes;
}

std::optional<Bytes> TryWriteContainer(const RecordCodec& root, const void* record, std::string* error) {
    try {
        return WriteContainer(root, record);
    } catch (const std::exception& exception) {
        if (error) *error = exception.what();
        return std::nullopt;
    }
}

bool ReadContainer(const RecordCodec& root, ByteView bytes, void* record, Generation generation) {
    ContentReader reader(bytes, generation);
    if (const auto version = reader.Read<uint8_t>(); version != kFormatVersion) {
        throw SerializationError(
            fmt::format("[Serializer] Required version not equal to supported. required {}", version));
    }
    // The header's pointers are not followed: the description is read right after the header, and
    // the content right after the description.
    reader.ReadDescription(ReadHeader(reader).descriptionLength);
    // Only a missing root is forgiven. A nested value without its record still has its bytes in the content, so
    // reading on without it would take everything after it out of step: that fails in both generations.
    if (generation == Generation::V1 && !reader.FindClass(root.ClassId())) {
        // The marker is still checked, so a container with another root fails instead of passing
        // as "no record". `record` is left untouched here.
        ReadMarker(root, reader);
        return false;
    }
    ReadContent(root, reader, record);
    return true;
}

void ReadContent(const RecordCodec& root, ContentReader& reader, void* record) {
    ReadMarker(root, reader);
    root.Read(reader, record);
}

bool TryReadContainer(const RecordCodec& root, ByteView bytes, void* record, std::string* error) {
    try {
        // Under V2 ReadContainer either returns true or throws, so false from this function means
        // an error. The record may then be partly filled.
        return ReadContainer(root, bytes, record, Generation::V2);
    } catch (const std::exception& exception) {
        if (error) *error = exception.what();
        return false;
    }
}

bool IsWholeContainer(ByteView bytes) {
    // Too short to hold a header, which ReadHeader would answer with an exception.
    if (bytes.size() < kDescriptionOffset) return false;
    ByteReader reader(bytes);
    // Steps over the version byte without comparing it.
    reader.Read<uint8_t>();
    const SerializationHeader header = ReadHeader(reader);
    // Summed in 64 bits, so that a content length near the 32-bit limit cannot wrap and match by
    // accident.
    return bytes.size() == uint64_t{kDescriptionOffset} + header.descriptionLength + kMarkerSize + header.contentLength;
}

void SetUnsupportedTypeError(const char* typeName, const char* facadeName, std::string* error) {
    if (error) *error = fmt::format("Type '{}' is not supported by '{}' facade", typeName, facadeName);
}

}  // namespace veltrix::storage::detail
