/*
 * Implements the codecs for numbers, bools, strings, sequences and nullable values, and the shared
 * part of dictionaries. Containers hold a reference to the codec of their content and delegate to
 * it, so sizing, writing, reading and describing all recurse through the type. `Size` has to match
 * what `Write` puts out for the same value. The scalar and string codecs are shared static
 * objects, while sequences and nullables reach the stored value through virtual accessors that
 * derived classes supply.
 */
#include "storage/serializer/ValueCodec.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/base/Bytes.h"
#include "engine/base/Strings.h"
#include "storage/serializer/RecordCodec.h"

namespace veltrix::storage {
namespace {

template <size_t Width>
class NumberCodec final : public ValueCodec {
public:
    explicit NumberCodec(TypeCode code) : ValueCodec(code) {}

    size_t Size(const void*) const override { return Width; }
    void Write(ByteWriter& writer, const void* value) const override { writer.WriteBlock(value, Width); }

    void Read(ContentReader& reader, void* value) const override {
        // Copied rather than read through a cast pointer, since a block can start at an offset
        // that does not suit the number's alignment.
        std::memcpy(value, reader.ReadBlock(Width).data(), Width);
    }
};

class BoolCodec final : public ValueCodec {
public:
    BoolCodec() : ValueCodec(TypeCode::Bool) {}

    size_t Size(const void*) const override { return 1; }

    void Write(ByteWriter& writer, const void* value) const override {
        writer.Write<uint8_t>(*static_cast<const bool*>(value) ? 1 : 0);
    }

    // Any byte other than 1 becomes false here, so a 2 in the input does not end up as an invalid
    // bool in memory.
    void Read(ContentReader& reader, void* value) const override {
        *static_cast<bool*>(value) = reader.Read<uint8_t>() == 1;
    }
};

class TextCodec final : public ValueCodec {
public:
    TextCodec() : ValueCodec(TypeCode::String) {}

    size_t Size(const void* value) const override {
        return kCountSize + static_cast<const std::string*>(value)->size();
    }

    void Write(ByteWriter& writer, const void* value) const override {
        const auto& text = *static_cast<const std::string*>(value);
        // The limit counts bytes, not characters, and is checked before the cast: a length of
        // 65536 would otherwise be written as 0.
        if (text.size() > kMaxCount) {
            throw SerializationError(
                fmt::format("Try serialize too long string. length (bytes): {}. limit: {}", text.size(), kMaxCount));
        }
        writer.Write(static_cast<uint16_t>(text.size()));
        writer.WriteBlock(text.data(), text.size());
    }

    void Read(ContentReader& reader, void* value) const override {
        const ByteView bytes = reader.ReadBlock(reader.ReadCount());
        // Pure ASCII is already valid UTF-8, so such text skips both conversions.
        const bool isAscii = std::ranges::all_of(bytes, [](uint8_t byte) { return byte < 0x80; });
        if (isAscii) {
            *static_cast<std::string*>(value) = std::string(AsText(bytes));
            return;
        }
        // The round trip replaces malformed sequences, so the rest of the game only ever sees valid UTF-8. A
        // replacement is longer than the byte it stands for, so the text is cut back to what a write can hold.
        std::string text = ToUtf8(ToUtf32(AsText(bytes)));
        if (text.size() > kMaxCount) {
            // `text[end]` is the first byte to be dropped. While it is a continuation byte the cut
            // would split a character, so it moves back to the lead byte. For a three-byte
            // character at 65534 to 65536, the cut moves from 65535 to 65534 and the whole
            // character goes.
            size_t end = kMaxCount;
            while ((static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
            text.resize(end);
        }
        *static_cast<std::string*>(value) = std::move(text);
    }
};

template <TypeCode Code>
const ValueCodec& Number() {
    // One object per type code, not per width: Short and UShort are both two bytes wide but must
    // describe themselves differently. It is made on first use, and the reference stays good until
    // the program exits.
    static const NumberCodec<ScalarWidth(Code)> codec(Code);
    return codec;
}

}  // namespace

void ValueCodec::Describe(Bytes& descriptor, std::vector<const RecordCodec*>&) const {
    descriptor.push_back(static_cast<uint8_t>(_code));
}

const ValueCodec& ScalarCodec(TypeCode code) {
    static const BoolCodec boolCodec;
    switch (code) {
        case TypeCode::Bool: return boolCodec;
        case TypeCode::Byte: return Number<TypeCode::Byte>();
        case TypeCode::Short: return Number<TypeCode::Short>();
        case TypeCode::UShort: return Number<TypeCode::UShort>();
        case TypeCode::Int: return Number<TypeCode::Int>();
        case TypeCode::UInt: return Number<TypeCode::UInt>();
        case TypeCode::Long: return Number<TypeCode::Long>();
        case TypeCode::ULong: return Number<TypeCode::ULong>();
        case TypeCode::Float: return Number<TypeCode::Float>();
        // Reached by strings, collections and class ids, and also by the two reserved codes,
        // although `ScalarWidth` gives those a width.
        default: throw std::invalid_argument("not a scalar type code");
    }
}

const ValueCodec& StringCodec() {
    static const TextCodec codec;
    return codec;
}

// For scalar items the stride also serves as the stored width, so it must equal `ScalarWidth` of
// the item's code. For other items it is only the distance between neighbours in memory.
SequenceCodec::SequenceCodec(TypeCode code, const ValueCodec& item, size_t stride)
    : ValueCodec(code), _item(item), _stride(stride), _isBlock(ScalarWidth(item.Code()) > 0) {}

size_t SequenceCodec::Size(const void* value) const {
    const Items items = View(value);
    // Three Ints take 2 + 3 * 4 = 14 bytes, without visiting the items.
    if (_isBlock) return kCountSize + items.count * _stride;
    size_t size = kCountSize;
    const auto* first = static_cast<const std::byte*>(items.first);
    for (size_t i = 0; i < items.count; ++i) size += _item.Size(first + i * _stride);
    return size;
}

void SequenceCodec::Write(ByteWriter& writer, const void* value) const {
    const Items items = View(value);
    writer.WriteCount(items.count, KindName());
    if (_isBlock) {
        writer.WriteBlock(items.first, items.count * _stride);
        return;
    }
    const auto* first = static_cast<const std::byte*>(items.first);
    for (size_t i = 0; i < items.count; ++i) _item.Write(writer, first + i * _stride);
}

void SequenceCodec::Read(ContentReader& reader, void* value) const {
    // The count is checked against the remaining input before `Refill` makes that many items, so a
    // false count cannot force a huge allocation.
    const size_t count = reader.ReadItemCount();
    auto* first = static_cast<std::byte*>(Refill(value, count));
    // An empty block falls through to the loop, which does nothing. This keeps a possibly null
    // `first` away from `memcpy`.
    if (_isBlock && count > 0) {
        std::memcpy(first, reader.ReadBlock(count * _stride).data(), count * _stride);
        return;
    }
    for (size_t i = 0; i < count; ++i) _item.Read(reader, first + i * _stride);
}

void SequenceCodec::FillNullRecords(void* value) const {
    if (_isBlock) return;
    const Items items = View(value);
    // `View` only hands out const pointers, but the value came in as mutable, so its items may be
    // changed.
    auto* first = static_cast<std::byte*>(const_cast<void*>(items.first));
    for (size_t i = 0; i < items.count; ++i) _item.FillNullRecords(first + i * _stride);
}

// The sequence's own code must come before its item's, as the reader expects prefix order: a list
// of Int is 210, 204.
void SequenceCodec::Describe(Bytes& descriptor, std::vector<const RecordCodec*>& classes) const {
    ValueCodec::Describe(descriptor, classes);
    _item.Describe(descriptor, classes);
}

const char* SequenceCodec::KindName() const {
    if (Code() == TypeCode::List) return "list";
    return _item.Code() == TypeCode::Byte ? "byte[]" : "array";
}

DictionaryCodec::DictionaryCodec(const ValueCodec& key, const ValueCodec& mapped)
    : ValueCodec(TypeCode::Dictionary), _key(key), _mapped(mapped) {}

// Key before mapped value, after the dictionary's own code: string to Int is 211, 208, 204.
void DictionaryCodec::Describe(Bytes& descriptor, std::vector<const RecordCodec*>& classes) const {
    ValueCodec::Describe(descriptor, classes);
    _key.Describe(descriptor, classes);
    _mapped.Describe(descriptor, classes);
}

void DictionaryCodec::ThrowRepeatedKey() {
    throw SerializationError("[Serializer] A dictionary holds the same key twice");
}

// Takes over the inner code, so a nullable type is described exactly like the plain one and the
// container carries no trace of nullability.
NullableCodec::NullableCodec(const ValueCodec& inner) : ValueCodec(inner.Code()), _inner(inner) {}

// Returns null only for a string or collection, which can be stored as a count of 0. A null record
// has no stored form, so it throws.
const void* NullableCodec::GetWritable(const void* value) const {
    const void* inner = Get(value);
    if (inner || IsDefaultType(Code())) return inner;
    Bytes descriptor;
    std::vector<const RecordCodec*> classes;
    _inner.Describe(descriptor, classes);
    // The code is a class id at this point, so the inner `Describe` has listed its record class
    // first, and that supplies the name for the message.
    throw SerializationError(
        fmt::format("[Serializer] Try serialize null object of type '{}'", classes.front()->Name()));
}

size_t NullableCodec::Size(const void* value) const {
    const void* inner = GetWritable(value);
    // An absent string or collection is sized as its count alone, matching the zero that `Write`
    // puts out.
    return inner ? _inner.Size(inner) : kCountSize;
}

void NullableCodec::Write(ByteWriter& writer, const void* value) const {
    if (const void* inner = GetWritable(value)) {
        _inner.Write(writer, inner);
    } else {
        writer.Write<uint16_t>(0);
    }
}

void NullableCodec::Read(ContentReader& reader, void* value) const {
    const size_t start = reader.Offset();
    _inner.Read(reader, Emplace(value));
    // A count of 0 moves the offset by exactly two bytes, so an empty string or collection comes
    // back absent, even if it was present when written. Records are excluded by their code and
    // always stay present.
    const bool wasOnlyACount = IsDefaultType(Code()) && reader.Offset() == start + kCountSize;
    if (wasOnlyACount) Reset(value);
}

void NullableCodec::FillNullRecords(void* value) const {
    // An absent string or collection is written as an empty one and read back absent.
    void* inner = const_cast<void*>(Get(value));
    if (!inner && !IsDefaultType(Code())) inner = Emplace(value);
    // Also runs on a record that was just made, since its defaults may themselves contain null
    // records.
    if (inner) _inner.FillNullRecords(inner);
}

void NullableCodec::Describe(Bytes& descriptor, std::vector<const RecordCodec*>& classes) const {
    _inner.Describe(descriptor, classes);
}

}  // namespace veltrix::storage
