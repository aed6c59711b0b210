#pragma once

#include "storage/Serializer.h"
#include "storage/serializer/SerializerAnalytics.h"

/// The older, forgiving entries. The bytes are the same, but failures are reported here instead of by the caller.
namespace veltrix::storage::v1 {

/// A null record is reported, and a default one is written in its place. That holds for the root: a null nested
/// record fails as it does in V2, since the one record kept in this form nests none.
template <StoredRecord T>
std::optional<Bytes> SerializeContainerSafe(const T* record, std::string* error = nullptr) {
    try {
        if (record) return SerializeContainer(*record);
        LogNullRef(T::Schema.name);
        return SerializeContainer(T{});
    } catch (const std::exception& exception) {
        LogException(exception);
        if (error) *error = exception.what();
        return std::nullopt;
    }
}

/// A container whose description lacks the root class succeeds without a record.
template <StoredRecord T>
bool DeserializeContainerSafe(ByteView bytes, std::optional<T>& record, std::string* error = nullptr) {
    try {
        if (!detail::ReadContainer(RecordCodecOf<T>(), bytes, &record.emplace(), Generation::V1)) record.reset();
        return true;
    } catch (const std::exception& exception) {
        record.reset();
        LogException(exception);
        if (error) *error = exception.what();
        return false;
    }
}

}  // namespace veltrix::storage::v1
