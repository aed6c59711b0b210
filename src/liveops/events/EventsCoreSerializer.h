#pragma once

#include <optional>
#include <string>

#include "liveops/events/EventsRecords.h"
#include "storage/SerializerFacade.h"

namespace veltrix::events {

/// The framework's four documents. Any other record gives "Type '...' is not supported by 'EventsCoreSerializer'
/// facade" and nothing.
using EventsCoreSerializer = storage::SerializerFacade<"EventsCoreSerializer", MasterConfig, EventsCoreData,
                                                       CdnResponse, PackagesCachingControllerData>;

/// On failure gives nothing, with the message in `error`.
template <class T>
std::optional<Bytes> TrySerialize(const T& record, std::string& error) {
    return EventsCoreSerializer::TrySerialize(record, &error);
}

template <class T>
std::optional<T> TryDeserialize(ByteView bytes, std::string& error) {
    return EventsCoreSerializer::TryDeserialize<T>(bytes, &error);
}

/// The errors of a server's refusal, for its report.
inline std::string ServerErrorsText(const std::vector<std::string>& errors) {
    if (errors.empty()) return "unknown server errors (empty)";
    std::string text = errors.front();
    for (size_t i = 1; i < errors.size(); ++i) text += ", " + errors[i];
    return text;
}

}  // namespace veltrix::events
