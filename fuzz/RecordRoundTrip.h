#pragma once

#include <cstdlib>
#include <optional>

#include "storage/Serializer.h"

namespace veltrix::fuzz {

/// A record that reads must write, and its second writing must give the same bytes.
template <class T>
std::optional<T> CheckRecordRoundTrip(ByteView bytes) {
    std::optional<T> record = storage::DeserializeContainerSafe<T>(bytes);
    if (!record) return std::nullopt;
    const std::optional<Bytes> written = storage::SerializeContainerSafe(*record);
    if (!written) std::abort();
    const std::optional<T> again = storage::DeserializeContainerSafe<T>(*written);
    if (!again || storage::SerializeContainerSafe(*again) != written) std::abort();
    return record;
}

}  // namespace veltrix::fuzz
