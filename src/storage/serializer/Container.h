#pragma once

#include <optional>
#include <string>

#include "storage/serializer/RecordCodec.h"

/// The container around a root record, apart from the record's type. Callers use "storage/Serializer.h".
namespace veltrix::storage::detail {

Bytes WriteValue(const ValueCodec& codec, const void* value);
Bytes WriteContainer(const RecordCodec& root, const void* record);
/// The marker and the content at `offset`, which moves past them.
void WriteContent(const RecordCodec& root, const void* record, std::span<uint8_t> bytes, size_t& offset);
std::optional<Bytes> TryWriteContainer(const RecordCodec& root, const void* record, std::string* error);

/// The marker and the root record, by the description that the reader holds.
void ReadContent(const RecordCodec& root, ContentReader& reader, void* record);
/// False only under V1, where a description without the root class means "no record".
bool ReadContainer(const RecordCodec& root, ByteView bytes, void* record, Generation generation);
bool TryReadContainer(const RecordCodec& root, ByteView bytes, void* record, std::string* error);

/// Whether the bytes end where their header says that the container ends, as every container written does.
bool IsWholeContainer(ByteView bytes);

void SetUnsupportedTypeError(const char* typeName, const char* facadeName, std::string* error);

}  // namespace veltrix::storage::detail
