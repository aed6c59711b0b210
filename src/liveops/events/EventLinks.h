#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace veltrix::events {

/// A deep link as the event types read it: "scheme://target?key=value&...", all lower case. Event types know their
/// links by the target and read the event from "eventid".
struct EventDeeplink {
    static constexpr std::string_view kEventIdParameter = "eventid";

    explicit EventDeeplink(std::optional<std::string_view> link);

    std::string originalDeeplink;
    /// A "scheme://" that is not http or https, with something after it.
    bool isValid = false;
    std::string urlScheme;
    std::string target;
    /// None when the link has no parameters; a parameter without "=" has no value.
    std::optional<std::map<std::string, std::optional<std::string>>> parameters;

    bool IsParameter(const std::string& key, std::optional<std::string>& value) const;
    bool IsEventIdParameter(uint32_t& eventId) const;
};

/// The text that the framework's local notifications carry: "events_core:{type}:{event id or data}".
struct EventNotificationIntent {
    static constexpr std::string_view kMarker = "events_core";
    static constexpr char kSeparator = ':';

    explicit EventNotificationIntent(std::optional<std::string_view> intent);

    static std::string GetIntentString(uint32_t eventTypeId, uint32_t eventId);
    static std::string GetIntentString(uint32_t eventTypeId, std::string_view data);

    std::string originalIntent;
    bool isValid = false;
    uint32_t eventTypeId = 0;
    std::string data;
    bool isValidEventId = false;
    uint32_t eventId = 0;
};

}  // namespace veltrix::events
