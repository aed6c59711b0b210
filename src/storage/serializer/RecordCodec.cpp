/*
 * Turns one record class into bytes and back by walking a table of its fields, each paired with
 * the codec for its type. The constructor derives from that table an index-to-position lookup, the
 * summed width of the scalar fields and a list of the other fields, and later calls depend on all
 * three. Writing puts out field values with nothing between them, so a reader needs the
 * description block, which is built once on demand and covers each class reachable from this one.
 * Reading follows the received description rather than the local table, so fields may be missing,
 * added or reordered.
 */
#include "storage/serializer/RecordCodec.h"

#include <bitset>

#include <fmt/format.h>

namespace veltrix::storage {

void RecordCodec::Layout::AddField(uint8_t index, const void* record, const void* member, const ValueCodec& codec) {
    const auto offset = static_cast<const std::byte*>(member) - static_cast<const std::byte*>(record);
    // Only the address of the codec is kept, so it must outlive this layout.
    fields.push_back({index, static_cast<size_t>(offset), &codec});
}

RecordCodec::RecordCodec(Layout layout) : ValueCodec(TypeCode{layout.classId}), _layout(std::move(layout)) {
    // Positions and the field count are stored in one byte, and 255 marks an unused index. With
    // 255 fields the positions run from 0 to 254, so none collides with that mark.
    if (_layout.fields.size() > kNoField) throw std::logic_error(fmt::format("'{}' has too many fields", Name()));
    _positionByIndex.fill(kNoField);
    for (size_t position = 0; position < _layout.fields.size(); ++position) {
        const Field& field = _layout.fields[position];
        if (_positionByIndex[field.index] != kNoField) {
            throw std::logic_error(fmt::format("'{}' uses field index {} twice", Name(), field.index));
        }
        _positionByIndex[field.index] = static_cast<uint8_t>(position);
        // Strings, collections and nested records have a scalar width of 0 and are measured per
        // value. With an Int, a Bool and a String, the fixed size is 4 + 1 = 5 and only the String
        // is kept as variable.
        const size_t width = ScalarWidth(field.codec->Code());
        _fixedSize += width;
        if (width == 0) _variableFields.push_back(field);
    }
}

RecordCodec::~RecordCodec() = default;

const Bytes& RecordCodec::Description() const {
    // The acquire load pairs with the release store below: a thread that sees the flag set also
    // sees the finished bytes and needs no lock.
    if (_isDescribed.load(std::memory_order_acquire)) return _description;
    const std::lock_guard lock(_describing);
    if (!_isDescribed.load(std::memory_order_relaxed)) {
        // A class id shared by two types throws here, and again at every later call.
        Bytes block;
        std::vector<const RecordCodec*> described;
        AppendClassRecords(block, described);
        // The block is built aside and moved in only when complete, so a throw leaves the flag
        // unset and no partial bytes behind.
        _description = std::move(block);
        _isDescribed.store(true, std::memory_order_release);
    }
    return _description;
}

void RecordCodec::AppendClassRecords(Bytes& block, std::vector<const RecordCodec*>& described) const {
    for (const RecordCodec* other : described) {
        if (other == this) return;
        if (other->ClassId() == ClassId()) {
            throw SerializationError(
                fmt::format("[Serializer] '{}' and '{}' share class id {}", other->Name(), Name(), ClassId()));
        }
    }
    // Listed before its nested classes are visited, so a class that reaches itself, directly or
    // through others, ends the recursion at the check above.
    described.push_back(this);

    // Nested classes are collected first and appended after this record, since its bytes must stay
    // together. Class 7 with field 1 an Int and field 2 a list of class 9 gives 7, 2, 1, 204, 2,
    // 210, 9, and then the record of class 9.
    std::vector<const RecordCodec*> nested;
    block.push_back(ClassId());
    block.push_back(static_cast<uint8_t>(_layout.fields.size()));
    for (const Field& field : _layout.fields) {
        block.push_back(field.index);
        field.codec->Describe(block, nested);
    }
    for (const RecordCodec* codec : nested) codec->AppendClassRecords(block, described);
}

void RecordCodec::Describe(Bytes& descriptor, std::vector<const RecordCodec*>& classes) const {
    descriptor.push_back(ClassId());
    classes.push_back(this);
}

size_t RecordCodec::Size(const void* value) const {
    const auto* record = static_cast<const std::byte*>(value);
    size_t size = _fixedSize;
    for (const Field& field : _variableFields) size += field.codec->Size(record + field.offset);
    return size;
}

void RecordCodec::Write(ByteWriter& writer, const void* value) const {
    const auto* record = static_cast<const std::byte*>(value);
    // Must keep the field order of `AppendClassRecords`, because the position in the stream is all
    // that ties a value to its field.
    for (const Field& field : _layout.fields) field.codec->Write(writer, record + field.offset);
}

void RecordCodec::Read(ContentReader& reader, void* value) const {
    const auto receivedFields = reader.FindClass(ClassId());
    if (!receivedFields) {
        throw SerializationError(
            fmt::format("[Serializer] Can't find deserialization description for type '{}'", Name()));
    }
    // Comes after the lookup, so a missing description throws before the value is touched.
    _layout.reset(value);
    auto* record = static_cast<std::byte*>(value);
    const size_t remainingBefore = reader.Remaining();
    std::bitset<256> isReceived;
    for (const auto& received : *receivedFields) {
        const uint8_t position = _positionByIndex[received.index];
        if (position == kNoField) {
            // The unknown field's bytes must still be stepped over, or the next field would start
            // reading in the middle of them.
            reader.SkipField(received);
            continue;
        }
        isReceived.set(position);
        const Field& field = _layout.fields[position];
        field.codec->Read(reader, record + field.offset);
    }
    reader.EndClassValue(remainingBefore);
    // A field that the writer did not describe keeps its default, except a null record, which no write takes.
    for (const Field& field : _variableFields) {
        if (!isReceived[_positionByIndex[field.index]]) field.codec->FillNullRecords(record + field.offset);
    }
}

void RecordCodec::FillNullRecords(void* value) const {
    auto* record = static_cast<std::byte*>(value);
    for (const Field& field : _variableFields) field.codec->FillNullRecords(record + field.offset);
}

}  // namespace veltrix::storage
