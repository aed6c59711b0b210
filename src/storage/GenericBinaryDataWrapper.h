#pragma once

#include "storage/LazyDataWrapper.h"

namespace veltrix::storage {

namespace detail {

void ReportReadException(const DataWrapperRoot& wrapper, const std::string& error);
void ReportWriteException(const DataWrapperRoot& wrapper, const std::string& error);

}  // namespace detail

/// A lazy wrapper that reports, in the game's name, every record that fails to decode or encode.
template <StoredRecord T>
class SerializerLazyDataWrapper : public LazyDataWrapper<T> {
protected:
    std::optional<T> TryDeserialize(ByteView bytes) override {
        std::string error;
        auto record = DeserializeContainerSafe<T>(bytes, &error);
        if (!record) detail::ReportReadException(*this, error);
        return record;
    }

    Bytes Serialize(const T& record) override {
        std::string error;
        auto bytes = SerializeContainerSafe(record, &error);
        if (bytes) return std::move(*bytes);
        detail::ReportWriteException(*this, error);
        // Nothing rather than a placeholder, which would rotate a good copy out.
        return {};
    }
};

/// The wrapper of the game's own records: fresh ones have their defaults, and decoded ones are used as they are.
template <StoredRecord T>
class GenericBinaryDataWrapper final : public SerializerLazyDataWrapper<T> {};

}  // namespace veltrix::storage
