#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "liveops/events/EventsRecords.h"
#include "storage/Serializer.h"

namespace veltrix::events {

/// The records that the framework reads and writes as containers.
template <class T>
concept EventsCoreRecord = std::same_as<T, MasterConfig> || std::same_as<T, EventsCoreData> ||
                           std::same_as<T, CdnResponse> || std::same_as<T, PackagesCachingControllerData>;

/// On failure gives nothing, with the message in `error`.
template <EventsCoreRecord T>
std::optional<Bytes> TrySerialize(const T& record, std::string& error) {
    return storage::SerializeContainerSafe(record, &error);
}

template <EventsCoreRecord T>
std::optional<T> TryDeserialize(ByteView bytes, std::string& error) {
    return storage::DeserializeContainerSafe<T>(bytes, &error);
}

/// The errors of a server's refusal, for its report.
inline std::string ServerErrorsText(const std::vector<std::string>& errors) {
    if (errors.empty()) return "unknown server errors (empty)";
    std::string text;
    for (const std::string& error : errors) text += (text.empty() ? "" : ", ") + error;
    return text;
}

}  // namespace veltrix::events
