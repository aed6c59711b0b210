#pragma once

#include <cstdint>

/// Declares how a plain struct is stored. This header is all that a record's own header needs;
/// whoever reads or writes containers includes "storage/Serializer.h".
///
///     struct ZoneData {
///         int32_t posX = 0;
///         std::vector<int32_t> keys;
///
///         static constexpr auto Schema = storage::Record<25>("ZoneData",
///             storage::Field<1>(&ZoneData::posX),
///             storage::ArrayField<2>(&ZoneData::keys));
///     };
///
/// A field may be a bool, uint8_t, a 16-, 32- or 64-bit integer, a float, an enumeration, a std::string, another
/// record, a std::vector, or a std::map or OrderedMap. A std::optional, std::shared_ptr or std::unique_ptr
/// of a string or collection is stored as empty when null and reads back null when empty; a null record cannot be
/// written, so one that a container leaves out reads as a record of defaults. Fields are written in the order listed.
/// An index keeps its type for ever and is never reused.
namespace veltrix::storage {

/// Arrays and lists have the same content, but the description tells them apart.
enum class SequenceKind : uint8_t { None, Array, List };

template <SequenceKind Kind, class Owner, class Value>
struct FieldSchema {
    uint8_t index;
    Value Owner::* member;

    template <class Visitor>
    void Accept(Visitor& visitor) const {
        visitor.template Add<Kind>(index, member);
    }
};

template <class Fields>
struct RecordSchema {
    const char* name;
    uint8_t classId;
    uint16_t containerId;
    uint16_t containerVersion;
    Fields fields;

    template <class Visitor>
    void Accept(Visitor& visitor) const {
        fields(visitor);
    }
};

/// Any field but a vector. A vector of bytes is allowed here too: it is always an array.
template <uint8_t Index, class Owner, class Value>
constexpr FieldSchema<SequenceKind::None, Owner, Value> Field(Value Owner::* member) {
    return {Index, member};
}

/// A vector described as an array (type code 209).
template <uint8_t Index, class Owner, class Value>
constexpr FieldSchema<SequenceKind::Array, Owner, Value> ArrayField(Value Owner::* member) {
    return {Index, member};
}

/// A vector described as a list (type code 210).
template <uint8_t Index, class Owner, class Value>
constexpr FieldSchema<SequenceKind::List, Owner, Value> ListField(Value Owner::* member) {
    return {Index, member};
}

/// The schema of a record. The container id is what the header carries when the record is the root.
/// A derived record lists its own fields and then `Base::Schema`. The ids are numbers or members of an enumeration
/// that lists them.
template <auto ClassId, auto ContainerId = ClassId, uint16_t ContainerVersion = 1, class... Fields>
constexpr auto Record(const char* name, Fields... fields) {
    static_assert(static_cast<int>(ClassId) >= 0 && static_cast<int>(ClassId) < 200, "200 and above are type codes");
    static_assert(static_cast<int>(ContainerId) >= 0 && static_cast<int>(ContainerId) <= 0xFFFF);
    auto visitAll = [=](auto& visitor) { (fields.Accept(visitor), ...); };
    return RecordSchema<decltype(visitAll)>{name, static_cast<uint8_t>(ClassId), static_cast<uint16_t>(ContainerId),
                                            ContainerVersion, visitAll};
}

template <class T>
concept StoredRecord = requires { T::Schema.classId; };

}  // namespace veltrix::storage
