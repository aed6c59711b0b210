#pragma once

#include <array>
#include <optional>
#include <vector>

#include "storage/serializer/ByteCursor.h"

namespace veltrix::storage {

/// The two generations of the serializer read and write the same bytes; they differ in how they fail.
enum class Generation : uint8_t { V1, V2 };

/// Reads content by the description that came with it, and steps over what the reader's schema lacks.
///
/// The description is outside input, so its cost is bounded: types nest only so deep, and only so many class values
/// may go by without using up a byte. Everything else is paid for by the size of the input.
class ContentReader : public ByteReader {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr size_t kMaxEmptyValues = 1024;

    /// A field as the writer described it.
    struct ReceivedField {
        uint8_t index;
        uint32_t descriptor;
    };

    explicit ContentReader(ByteView bytes, Generation generation = Generation::V2);

    /// Reads whole class records until `length` bytes are used up. Both generations read the description here, into
    /// flat tables rather than record objects: they read the same bytes, and differ only where a class is missing
    /// (`SkipClass`, and the root in `ReadContainer`).
    void ReadDescription(size_t length);

    /// The fields of the first record with this id.
    std::optional<std::span<const ReceivedField>> FindClass(uint8_t classId) const;

    void SkipField(const ReceivedField& field) { SkipValue(field.descriptor, 0); }

    /// Reads a collection's count and refuses one that the rest of the input cannot hold.
    size_t ReadItemCount();

    /// Call after each class value, with what `Remaining` was before it.
    void EndClassValue(size_t remainingBefore);

private:
    /// Descriptors lie in prefix order: the first subfield follows at once, the second at the first one's `end`.
    struct Descriptor {
        TypeCode code;
        uint32_t end;
    };

    struct ClassRecord {
        bool isDescribed = false;
        uint8_t fieldCount = 0;
        uint32_t firstField = 0;
    };

    void ReadClassRecord();
    uint32_t ReadDescriptor(int depth);
    void SkipValue(uint32_t descriptor, int depth);
    void SkipCollection(uint32_t descriptor, int depth);
    void SkipClass(uint8_t classId, int depth);

    Generation _generation;
    std::array<ClassRecord, 256> _classes;
    std::vector<ReceivedField> _fields;
    std::vector<Descriptor> _descriptors;
    size_t _emptyValuesLeft = kMaxEmptyValues;
};

}  // namespace veltrix::storage
