/*
 * Turns one value into a tagged byte image and rebuilds the value from it. Serialize chooses one
 * of three layouts by the value's kind, and ReadRoot tries the same three on the way back. Both
 * directions take the constant stretches from the same small builder functions, so the reader
 * mostly compares bytes with what the writer would have produced instead of interpreting them.
 * ImageReader eats its view from the front, so its calls must follow the order in which the fields
 * were written. A mismatch or a short input ends in SerializationException.
 */
#include "core/data/BinaryFormatter.h"

#include <algorithm>

#include "engine/base/Enum.h"

namespace veltrix::core {

namespace {

// The values are the first byte of each record, and ReadRoot tells the layouts apart by them, so
// they are part of the stored format.
enum RecordType : uint8_t {
    kHeader = 0,
    kClassWithMembersAndTypes = 5,
    kObjectString = 6,
    kMessageEnd = 11,
    kLibrary = 12,
    kArraySinglePrimitive = 15,
};

constexpr uint8_t kStringMember = 1;
constexpr uint8_t kBytePrimitive = 2;
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kMemberId = 3;
constexpr std::string_view kLibraryName = "veltrix";
constexpr std::string_view kClassPrefix = "veltrix.";
constexpr std::string_view kMemberName = "value";

[[noreturn]] void ThrowMalformed() {
    throw SerializationException("The bytes are not the image of a value");
}

/// Little-endian fields. A text's length comes first, seven bits to a byte.
struct ImageWriter {
    Bytes bytes;

    ImageWriter& Byte(uint8_t value) {
        bytes.push_back(value);
        return *this;
    }

    // Each Byte call keeps only the low eight bits of the shifted value: 258 is written as 02 01
    // 00 00, and -1 as four FF bytes.
    ImageWriter& Int(int32_t value) { return Byte(value).Byte(value >> 8).Byte(value >> 16).Byte(value >> 24); }

    ImageWriter& Raw(ByteView data) {
        bytes.insert(bytes.end(), data.begin(), data.end());
        return *this;
    }

    ImageWriter& Text(std::string_view text) {
        size_t length = text.size();
        // A set high bit means that another length byte follows. A length of 300 goes out as AC
        // 02: the low seven bits, 2C, with the flag added, then 300 >> 7 = 2.
        for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
        return Byte(length).Raw(AsBytes(text));
    }
};

struct ImageReader {
    ByteView rest;

    ByteView Raw(size_t count) {
        if (count > rest.size()) ThrowMalformed();
        // Moves rest past the field and returns the part that was in front. The result is a view
        // into the caller's buffer, not a copy.
        return std::exchange(rest, rest.subspan(count)).first(count);
    }

    uint32_t Int() {
        const ByteView bytes = Raw(4);
        // The last byte is widened to unsigned first, because a plain byte promotes to int and a
        // value of 80 hex or more would be shifted into its sign bit.
        return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
    }

    std::string_view Text() {
        size_t length = 0;
        // At most five length bytes are taken, at shifts 0 to 28. AC 02 gives 44 + (2 << 7) = 300.
        // If the fifth byte still has its high bit set, the loop runs out and the image is
        // malformed.
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t byte = Raw(1)[0];
            length |= size_t{byte & 0x7Fu} << shift;
            // Raw checks the length against what is left, so an oversized one throws before any
            // text is built from it.
            if (byte < 0x80) return AsText(Raw(length));
        }
        ThrowMalformed();
    }

    /// Consumes the fields if they come next.
    bool Skip(const ImageWriter& fields) {
        const size_t count = fields.bytes.size();
        // A failed comparison leaves rest untouched, which lets ReadRoot try another layout at the
        // same place. The size test must come first, since first(count) needs that many bytes.
        if (count > rest.size() || !std::ranges::equal(rest.first(count), fields.bytes)) return false;
        Raw(count);
        return true;
    }

    void Expect(const ImageWriter& fields) {
        if (!Skip(fields)) ThrowMalformed();
    }
};

// The fixed stretches of an image, shared by the writer and the reader.

ImageWriter Header() {
    constexpr int32_t noHeaderObject = -1;
    constexpr int32_t majorVersion = 1;
    constexpr int32_t minorVersion = 0;
    return ImageWriter().Byte(kHeader).Int(kRootId).Int(noHeaderObject).Int(majorVersion).Int(minorVersion);
}

ImageWriter Root(RecordType type) {
    return ImageWriter().Byte(type).Int(kRootId);
}

// An image of a class is this stretch, the class name, AfterClassName and the value's text. Only
// the name and the text vary.
ImageWriter BeforeClassName() {
    return ImageWriter().Byte(kLibrary).Int(kLibraryId).Text(kLibraryName).Raw(Root(kClassWithMembersAndTypes).bytes);
}

ImageWriter AfterClassName() {
    constexpr int32_t memberCount = 1;
    ImageWriter fields;
    // The library id repeats the one written in BeforeClassName and ties the member's type to that
    // library.
    fields.Int(memberCount).Text(kMemberName).Byte(kStringMember).Int(kLibraryId);
    return fields.Byte(kObjectString).Int(kMemberId);
}

DataValue ReadRoot(ImageReader& reader) {
    // The layouts differ in their first byte, so at most one Skip can succeed. What matches
    // neither must be a class, and is held to that with Expect.
    if (reader.Skip(Root(kObjectString))) return {DataKind::Text, std::string(reader.Text())};
    if (reader.Skip(Root(kArraySinglePrimitive))) {
        const uint32_t length = reader.Int();
        reader.Expect(ImageWriter().Byte(kBytePrimitive));
        // The raw bytes become quoted Base64 again, the form that AsByteArray expects in the text.
        return DataValue::FromBytes(reader.Raw(length));
    }
    reader.Expect(BeforeClassName());
    const std::string_view className = reader.Text();
    if (!className.starts_with(kClassPrefix)) ThrowMalformed();
    // What follows the prefix names the kind, so "veltrix.Integer" yields DataKind::Integer.
    const std::optional<DataKind> kind = ParseEnum<DataKind>(className.substr(kClassPrefix.size()));
    if (!kind) ThrowMalformed();
    reader.Expect(AfterClassName());
    return {*kind, std::string(reader.Text())};
}

}  // namespace

Bytes BinaryFormatter::Serialize(const DataValue& value) {
    // Keeps each length within a signed 32-bit field. For bytes the text is their Base64, which is
    // longer than the bytes themselves, so the narrowing cast below cannot overflow.
    if (value.text.size() > INT32_MAX) throw SerializationException("The value is too large");
    ImageWriter image = Header();
    if (value.kind == DataKind::Text) {
        // For the text "hi" the image has 26 bytes: 17 of header, 5 of root record, 1 of length, 2
        // of text and the end record.
        image.Raw(Root(kObjectString).bytes).Text(value.text);
    } else if (value.kind == DataKind::Bytes) {
        // The image holds the decoded bytes, not their Base64. A text without its quotes throws
        // std::invalid_argument here, not SerializationException.
        const Bytes bytes = value.AsByteArray();
        image.Raw(Root(kArraySinglePrimitive).bytes).Int(static_cast<int32_t>(bytes.size()));
        image.Byte(kBytePrimitive).Raw(bytes);
    } else {
        image.Raw(BeforeClassName().bytes).Text(std::string(kClassPrefix) + EnumName(value.kind));
        image.Raw(AfterClassName().bytes).Text(value.text);
    }
    return image.Byte(kMessageEnd).bytes;
}

DataValue BinaryFormatter::Deserialize(ByteView image, DataKind kind) {
    ImageReader reader{image};
    reader.Expect(Header());
    DataValue value = ReadRoot(reader);
    reader.Expect(ImageWriter().Byte(kMessageEnd));
    // Compared only after the end record was found, so a damaged image is reported as malformed
    // whatever kind it names.
    if (value.kind != kind) {
        throw std::invalid_argument("The image holds " + EnumName(value.kind) + ", not " + EnumName(kind));
    }
    return value;
}

}  // namespace veltrix::core
