#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace veltrix::game_data {

/// Named cool-down timers that survive restarts. A timer is ready unless it is running.
class ITimeTrackingService {
public:
    virtual ~ITimeTrackingService() = default;

    virtual bool IsReady(const std::string& key) const = 0;
    virtual TimeSpan GetRemainingTime(const std::string& key) const = 0;
    /// In UTC; nothing for a timer that is ready.
    virtual std::optional<DateTime> GetEndTime(const std::string& key) const = 0;
    virtual bool HasEverStarted(const std::string& key) const = 0;

    /// Starts the timer anew, watches it, and raises `StatusChanged` at once.
    virtual void StartTracking(const std::string& key, TimeSpan duration) = 0;

    /// Watches the timer: from now on its changes are raised within a second.
    virtual void AddTrackedKey(const std::string& key) = 0;

    /// The key, and whether it is ready.
    Event<const std::string&, bool> StatusChanged;
};

}  // namespace veltrix::game_data
