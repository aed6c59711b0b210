#pragma once

#include <stdexcept>

#include "core/data/DataValue.h"

namespace veltrix::core {

/// Bytes that are not an image of a value, or a value that has none.
class SerializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes one value as an image of NRBF records: a header, a string, a byte array or a class that names the value's
/// kind and holds its text, and an end record. It reads only what it writes, so an image can never choose a type.
class BinaryFormatter {
public:
    static Bytes Serialize(const DataValue& value);
    /// Ignores what follows the end record. Throws `SerializationException` for a malformed image, and
    /// `std::invalid_argument` for an image of another kind of value.
    static DataValue Deserialize(ByteView image, DataKind kind);
};

}  // namespace veltrix::core
