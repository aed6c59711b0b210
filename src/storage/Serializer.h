#pragma once

#include "storage/serializer/CodecOf.h"
#include "storage/serializer/Container.h"

/// Records to and from self-describing binary containers. Stateless: any thread may call these.
///
/// Nothing here writes or reads the container a value at a time (a header writer, a string reader, a skip of one
/// field) for generated code to string together: a record's schema drives one codec per type (serializer/), which
/// writes the same bytes, so no record's reader can fall out of step with its writer. The header is in
/// serializer/Container.cpp; the description, the first class of an id and the skip of an unknown field are in
/// ContentReader.
namespace veltrix::storage {

/// Throws SerializationError for a null nested record, or a string or collection beyond 65535.
template <StoredRecord T>
Bytes SerializeContainer(const T& record) {
    return detail::WriteContainer(RecordCodecOf<T>(), &record);
}

/// Writes the marker and the content of a container at `offset`, which moves past them, without the header or the
/// description. Throws SerializationError, and writes nothing, for a null nested record or too little room.
template <StoredRecord T>
void SerializeContent(std::span<uint8_t> bytes, size_t& offset, const T& record) {
    detail::WriteContent(RecordCodecOf<T>(), &record, bytes, offset);
}

/// Throws SerializationError. Unknown fields are stepped over; missing ones keep their defaults.
template <StoredRecord T>
T DeserializeContainer(ByteView bytes) {
    T record{};
    detail::ReadContainer(RecordCodecOf<T>(), bytes, &record, Generation::V2);
    return record;
}

/// Reads the marker and the record at the reader's offset, by the description that the reader has read. Throws
/// SerializationError.
template <StoredRecord T>
T DeserializeContent(ContentReader& reader) {
    T record{};
    detail::ReadContent(RecordCodecOf<T>(), reader, &record);
    return record;
}

/// On failure gives nothing and puts the message in `error`. Reporting is the caller's.
template <StoredRecord T>
std::optional<Bytes> SerializeContainerSafe(const T& record, std::string* error = nullptr) {
    return detail::TryWriteContainer(RecordCodecOf<T>(), &record, error);
}

/// On failure gives nothing and puts the message in `error`. Reporting is the caller's.
template <StoredRecord T>
std::optional<T> DeserializeContainerSafe(ByteView bytes, std::string* error = nullptr) {
    std::optional<T> record(std::in_place);
    if (!detail::TryReadContainer(RecordCodecOf<T>(), bytes, &*record, error)) record.reset();
    return record;
}

/// The content of one value alone, without header, description or marker.
template <class T>
Bytes SerializeValue(const T& value) {
    return detail::WriteValue(CodecOf<T, SequenceKind::Array>(), &value);
}

/// Reads one value at the reader's offset. A record needs its class in the reader's description.
template <class T>
T DeserializeValue(ContentReader& reader) {
    T value{};
    CodecOf<T, SequenceKind::Array>().Read(reader, &value);
    return value;
}

/// Reads a bare dictionary at `offset`, as `SerializeValue` writes it, and moves `offset` past it. On failure gives
/// nothing, leaves `offset` and puts the message in `error`.
template <detail::Map T>
std::optional<T> TryDeserializeDictionary(ByteView bytes, size_t& offset, std::string* error = nullptr) {
    try {
        if (offset > bytes.size()) ByteReader::ThrowPastEnd();
        ContentReader reader(bytes.subspan(offset));
        T value = DeserializeValue<T>(reader);
        offset += reader.Offset();
        return value;
    } catch (const std::exception& exception) {
        if (error) *error = exception.what();
        return std::nullopt;
    }
}

template <detail::Map T>
std::optional<T> TryDeserializeDictionary(ByteView bytes, std::string* error = nullptr) {
    size_t offset = 0;
    return TryDeserializeDictionary<T>(bytes, offset, error);
}

}  // namespace veltrix::storage
