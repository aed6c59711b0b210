#pragma once

#include <optional>
#include <string>

#include "core/time/KServerTime.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::platform {

/// The server's clock as the app controller's native side knows it, or the device's while it does not.
class ServerTimeProvider : public Object, public core::IServerTimeProvider {
public:
    /// Throws `std::invalid_argument` naming "implementation" for none. One that is no `IServerTimeSource` leaves
    /// the device's clock.
    explicit ServerTimeProvider(IQuilAppControllerImpl* implementation);

    /// Whether `UtcNow` has ever fallen back to the device's clock.
    bool IsFallbackUsed() const { return _isFallbackUsed; }

    bool IsReliable() const override;
    DateTime UtcNow() const override;
    Event<int64_t>& ServerTimeUpdated() override { return _serverTimeUpdated; }

private:
    /// Unix seconds, and whether they are reliable.
    std::optional<std::pair<int64_t, bool>> TryGetServerTime() const;

    IServerTimeSource* _source = nullptr;
    mutable bool _isFallbackUsed = false;
    Event<int64_t> _serverTimeUpdated;
};

}  // namespace veltrix::platform
