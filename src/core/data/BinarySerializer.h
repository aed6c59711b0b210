#pragma once

#include <optional>

#include "core/data/DataValue.h"

namespace veltrix::core {

/// Values to bytes and back, in memory.
class IBinarySerializer {
public:
    virtual ~IBinarySerializer() = default;

    /// Nothing for a value that cannot be written.
    template <class T>
    std::optional<Bytes> Serialize(const T& data) const {
        return Write(DataValue::From(data, DataValue::DefaultJsonProvider()));
    }

    /// The default for no bytes or malformed ones. Bytes of another type throw.
    template <class T>
    T Deserialize(ByteView bytes, T defaultValue = {}) const {
        const std::optional<DataValue> value = Read(bytes, DataValue::KindOf<T>());
        return value ? value->As<T>(DataValue::DefaultJsonProvider()) : defaultValue;
    }

protected:
    virtual std::optional<Bytes> Write(const DataValue& value) const = 0;
    virtual std::optional<DataValue> Read(ByteView bytes, DataKind kind) const = 0;
};

/// A text as its UTF-8, bytes as themselves, and any other value as an image of `BinaryFormatter`.
class BinarySerializer final : public IBinarySerializer {
private:
    std::optional<Bytes> Write(const DataValue& value) const override;
    std::optional<DataValue> Read(ByteView bytes, DataKind kind) const override;
};

}  // namespace veltrix::core
