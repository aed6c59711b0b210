#pragma once

#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace veltrix::core {

/// A source of server time. The implementation must be an `Object`.
class IServerTimeProvider {
public:
    virtual ~IServerTimeProvider() = default;

    virtual bool IsReliable() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// With Unix seconds.
    virtual Event<int64_t>& ServerTimeUpdated() = 0;
};

/// The clock that a server corrects; the device's until a provider is installed. Main thread only.
class KServerTime {
public:
    static constexpr std::string_view kTag = "[server_time]";

    /// Replaces the provider, which its owner keeps alive. Null throws `std::invalid_argument`.
    static void Initialize(Ref<IServerTimeProvider> provider);

    static bool IsReliable();
    static DateTime UtcNow();
    static DateTime Now();
    /// Repeats the provider's updates, with Unix seconds.
    static Event<int64_t>& ServerTimeUpdated();
};

}  // namespace veltrix::core
