/*
 * Reads the type description that precedes the content, and uses it to step over values known only
 * from that description. Classes, fields and descriptors lie in flat arrays and refer to one
 * another by index. The description must be read before a class is looked up or a value skipped.
 */
#include "storage/serializer/ContentReader.h"

#include <fmt/format.h>

namespace veltrix::storage {
namespace {

// The nesting comes from the input, so without a limit it could exhaust the call stack.
void CheckDepth(int depth) {
    if (depth > ContentReader::kMaxDepth) throw SerializationError("[Serializer] Types are nested too deeply");
}

}  // namespace

ContentReader::ContentReader(ByteView bytes, Generation generation) : ByteReader(bytes), _generation(generation) {}

void ContentReader::ReadDescription(size_t length) {
    const size_t end = Offset() + length;
    while (Offset() < end) ReadClassRecord();
}

void ContentReader::ReadClassRecord() {
    const auto classId = Read<uint8_t>();
    // The first field's index is taken before the loop adds the fields.
    const ClassRecord record{true, Read<uint8_t>(), static_cast<uint32_t>(_fields.size())};
    for (int i = 0; i < record.fieldCount; ++i) {
        const auto index = Read<uint8_t>();
        _fields.push_back({index, ReadDescriptor(0)});
    }
    // The first description of a class wins. A repeated one is still read through, to stay in
    // step.
    if (!_classes[classId].isDescribed) _classes[classId] = record;
}

uint32_t ContentReader::ReadDescriptor(int depth) {
    CheckDepth(depth);
    const auto position = static_cast<uint32_t>(_descriptors.size());
    const auto code = Read<TypeCode>();
    // The slot is claimed before the subfields are read, so a parent stands before them, and `end`
    // is filled in by index because the vector may move as it grows. An array of int at 0 has its
    // item at 1 and ends at 2.
    _descriptors.push_back({code, 0});
    for (int i = 0; i < SubfieldCount(code); ++i) ReadDescriptor(depth + 1);
    _descriptors[position].end = static_cast<uint32_t>(_descriptors.size());
    return position;
}

std::optional<std::span<const ContentReader::ReceivedField>> ContentReader::FindClass(uint8_t classId) const {
    const ClassRecord& record = _classes[classId];
    if (!record.isDescribed) return std::nullopt;
    return std::span(_fields).subspan(record.firstField, record.fieldCount);
}

size_t ContentReader::ReadItemCount() {
    const size_t count = ReadCount();
    // Each item must use up a byte or one of the allowed empty values. With 10 bytes and 5 empty
    // values left, a count of 16 fails.
    if (count > Remaining() + _emptyValuesLeft) ThrowPastEnd();
    return count;
}

void ContentReader::EndClassValue(size_t remainingBefore) {
    // A value that consumed bytes is free; one that consumed none uses up part of the allowance,
    // which bounds loops over values that never advance the reader.
    if (Remaining() < remainingBefore) return;
    if (_emptyValuesLeft == 0) throw SerializationError("[Serializer] Too many values without content");
    --_emptyValuesLeft;
}

void ContentReader::SkipValue(uint32_t descriptor, int depth) {
    CheckDepth(depth);
    const TypeCode code = _descriptors[descriptor].code;
    // A code outside the built-in types is the id of a class.
    if (!IsDefaultType(code)) {
        SkipClass(static_cast<uint8_t>(code), depth);
    } else if (SubfieldCount(code) > 0) {
        SkipCollection(descriptor, depth);
    } else if (code == TypeCode::String) {
        Skip(ReadCount());
    } else if (ScalarWidth(code) > 0) {
        Skip(ScalarWidth(code));
    } else {
        // Its width is unknown, so everything after it would be read out of step.
        throw SerializationError(fmt::format("[Serializer] Unknown type code {}", static_cast<int>(code)));
    }
}

void ContentReader::SkipCollection(uint32_t descriptor, int depth) {
    const size_t count = ReadCount();
    const bool isDictionary = _descriptors[descriptor].code == TypeCode::Dictionary;
    const uint32_t first = descriptor + 1;
    // A dictionary's value descriptor starts where its key's ends. For other collections this
    // index is not used.
    const uint32_t second = _descriptors[first].end;
    const size_t firstWidth = ScalarWidth(_descriptors[first].code);
    const size_t secondWidth = isDictionary ? ScalarWidth(_descriptors[second].code) : 0;
    if (firstWidth > 0 && (!isDictionary || secondWidth > 0)) {
        // Fixed widths allow a single jump: 3 entries from int to int are 24 bytes.
        Skip(count * (firstWidth + secondWidth));
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        SkipValue(first, depth + 1);
        if (isDictionary) SkipValue(second, depth + 1);
    }
}

void ContentReader::SkipClass(uint8_t classId, int depth) {
    const auto fields = FindClass(classId);
    if (!fields) {
        const char* operation = _generation == Generation::V1 ? "SkipCustomTypeItem" : "SkipCustomTypeItemV2";
        throw SerializationError(
            fmt::format("QuilSerializer.{} Try skip unknown type with id: '{}'", operation, classId));
    }
    const size_t remainingBefore = Remaining();
    for (const ReceivedField& field : *fields) SkipValue(field.descriptor, depth + 1);
    EndClassValue(remainingBefore);
}

}  // namespace veltrix::storage
