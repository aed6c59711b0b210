#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace veltrix::storage {

/// Every failure to write or read a container.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The first byte of a type descriptor. Values below `Bool` are class ids.
enum class TypeCode : uint8_t {
    Bool = 200,
    Byte = 201,
    Short = 202,
    UShort = 203,
    Int = 204,
    UInt = 205,
    Long = 206,
    ULong = 207,
    String = 208,
    Array = 209,
    List = 210,
    Dictionary = 211,
    Reserved16 = 212,
    Float = 213,
    Reserved64 = 214,
};

/// Strings and collections carry 16-bit counts.
inline constexpr size_t kMaxCount = 65535;
inline constexpr size_t kCountSize = sizeof(uint16_t);

constexpr bool IsDefaultType(TypeCode code) {
    return code >= TypeCode::Bool;
}

/// How many descriptors follow this code: the element, or the key and the value.
constexpr int SubfieldCount(TypeCode code) {
    if (code == TypeCode::Dictionary) return 2;
    return code == TypeCode::Array || code == TypeCode::List ? 1 : 0;
}

/// The bytes that a scalar takes; 0 for everything else.
constexpr size_t ScalarWidth(TypeCode code) {
    switch (code) {
        case TypeCode::Bool:
        case TypeCode::Byte: return 1;
        case TypeCode::Short:
        case TypeCode::UShort:
        case TypeCode::Reserved16: return 2;
        case TypeCode::Int:
        case TypeCode::UInt:
        case TypeCode::Float: return 4;
        case TypeCode::Long:
        case TypeCode::ULong:
        case TypeCode::Reserved64: return 8;
        default: return 0;
    }
}

}  // namespace veltrix::storage
