#pragma once

#include <optional>
#include <string>

#include "core/time/KServerTime.h"

namespace veltrix::platform {

/// The server's clock as the native configuration module knows it, or the device's while it does not.
class ServerTimeProvider : public Object, public core::IServerTimeProvider {
public:
    struct ServerTimeResponse {
        /// Unix seconds.
        int64_t timestamp = 0;
        bool isReliable = false;
    };

    ServerTimeProvider();

    std::optional<ServerTimeResponse> TryGetServerTime() const;

    /// Whether `UtcNow` has ever fallen back to the device's clock.
    bool IsFallbackUsed() const { return _isFallbackUsed; }

    bool IsReliable() const override;
    DateTime UtcNow() const override;
    Event<int64_t>& ServerTimeUpdated() override { return _serverTimeUpdated; }

private:
    void OnNativeMessage(const std::string& message, const std::string& data);

    mutable std::optional<bool> _isSupported;
    mutable bool _isFallbackUsed = false;
    Event<int64_t> _serverTimeUpdated;
};

}  // namespace veltrix::platform
