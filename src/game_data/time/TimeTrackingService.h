#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game_data/time/ITimeTrackingService.h"

namespace veltrix::game_data {

/// Timers over `TimedStatusTracker`, checked once a second for as long as the service lives.
class TimeTrackingService final : public Component, public ITimeTrackingService {
public:
    static constexpr const char* kName = "TimeTrackingService";

    /// On a node of its own that outlives scene changes.
    static TimeTrackingService* Create();

    bool IsReady(const std::string& key) const override;
    TimeSpan GetRemainingTime(const std::string& key) const override;
    std::optional<DateTime> GetEndTime(const std::string& key) const override;
    bool HasEverStarted(const std::string& key) const override;
    void StartTracking(const std::string& key, TimeSpan duration) override;
    void AddTrackedKey(const std::string& key) override;

protected:
    void Awake() override;

private:
    Routine CheckEverySecond();
    void CheckStatuses();

    /// The watched keys in the order added, each with the readiness last seen.
    OrderedMap<std::string, bool> _lastStatus;
};

}  // namespace veltrix::game_data
