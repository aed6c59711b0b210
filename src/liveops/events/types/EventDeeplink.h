#pragma once

#include <optional>
#include <string>

#include "platform/deeplinks/QuilDeeplink.h"

namespace veltrix::events {

/// A deep link handed to the event types: the text as it came, and its parts when it parsed.
struct EventDeeplink {
    std::string originalText;
    std::optional<platform::QuilDeeplink> link;

    static EventDeeplink Parse(std::string text) {
        EventDeeplink deeplink{std::move(text), std::nullopt};
        deeplink.link = platform::QuilDeeplink::TryParseDeeplink(deeplink.originalText);
        return deeplink;
    }

    bool IsValid() const { return link.has_value(); }
    bool HasTarget(std::string_view target) const { return link && link->Target() == target; }
    /// A parameter given as a whole unsigned number; any other text counts as not given.
    std::optional<uint32_t> GetNumber(const std::string& name) const {
        std::string value;
        if (!link || !link->TryGetParameter(name, value) || value.empty() || value.size() > 10) return std::nullopt;
        uint64_t number = 0;
        for (char digit : value) {
            if (digit < '0' || digit > '9') return std::nullopt;
            number = number * 10 + static_cast<uint64_t>(digit - '0');
        }
        if (number > UINT32_MAX) return std::nullopt;
        return static_cast<uint32_t>(number);
    }
};

}  // namespace veltrix::events
