/*
 * Writes texts and byte arrays bare and passes the other kinds through BinaryFormatter, whose
 * SerializationException becomes an empty result.
 */
#include "core/data/BinarySerializer.h"

#include "core/data/BinaryFormatter.h"

namespace veltrix::core {

std::optional<Bytes> BinarySerializer::Write(const DataValue& value) const {
    if (value.kind == DataKind::Text) return ToBytes(value.text);
    if (value.kind == DataKind::Bytes) return value.AsByteArray();
    try {
        return BinaryFormatter::Serialize(value);
    } catch (const SerializationException&) {
        return std::nullopt;
    }
}

std::optional<DataValue> BinarySerializer::Read(ByteView bytes, DataKind kind) const {
    // This holds for texts too: an empty text is written as no bytes and reads back as the
    // caller's default.
    if (bytes.empty()) return std::nullopt;
    if (kind == DataKind::Text) return DataValue{kind, std::string(AsText(bytes))};
    if (kind == DataKind::Bytes) return DataValue::FromBytes(bytes);
    try {
        // A wrong kind throws std::invalid_argument, which passes the handler below and reaches
        // the caller.
        return BinaryFormatter::Deserialize(bytes, kind);
    } catch (const SerializationException&) {
        return std::nullopt;
    }
}

}  // namespace veltrix::core
