#pragma once

#include "storage/LazyDataWrapper.h"

namespace veltrix::storage {

/// A lazy wrapper that reports, in the game's name, every record that fails to decode; every wrapper reports one that
/// fails to encode.
template <StoredRecord T>
class SerializerLazyDataWrapper : public LazyDataWrapper<T> {
protected:
    // The very call of the game's facade (game_data/serialization/BinarySerializerFacade.h), which this layer
    // cannot see.
    std::optional<T> TryDeserialize(ByteView bytes) override {
        std::string error;
        auto record = DeserializeContainerSafe<T>(bytes, &error);
        if (!record) detail::ReportReadException(*this, error);
        return record;
    }
};

/// The wrapper of the game's own records: fresh ones have their defaults, and decoded ones are used as they are.
template <StoredRecord T>
class GenericBinaryDataWrapper final : public SerializerLazyDataWrapper<T> {};

}  // namespace veltrix::storage
