#include "game_data/time/TimeTrackingService.h"

#include "engine/base/Problems.h"
#include "engine/scene/Node.h"
#include "game_data/time/TimedStatusTracker.h"

namespace veltrix::game_data {

TimeTrackingService* TimeTrackingService::Create() {
    return Node::CreateKept<TimeTrackingService>(kName);
}

void TimeTrackingService::Awake() {
    StartRoutine(CheckEverySecond());
}

bool TimeTrackingService::IsReady(const std::string& key) const {
    return !TimedStatusTracker::IsActive(key);
}

TimeSpan TimeTrackingService::GetRemainingTime(const std::string& key) const {
    return TimedStatusTracker::GetRemainingTime(key);
}

std::optional<DateTime> TimeTrackingService::GetEndTime(const std::string& key) const {
    const TimeSpan remaining = GetRemainingTime(key);
    if (remaining <= TimeSpan()) return std::nullopt;
    return DateTime::UtcNow() + remaining;
}

bool TimeTrackingService::HasEverStarted(const std::string& key) const {
    return TimedStatusTracker::HasStatus(key);
}

void TimeTrackingService::StartTracking(const std::string& key, TimeSpan duration) {
    TimedStatusTracker::SetStatus(key, duration);
    AddTrackedKey(key);
    StatusChanged.Raise(key, IsReady(key));
}

void TimeTrackingService::AddTrackedKey(const std::string& key) {
    _lastStatus.emplace(key, IsReady(key));
}

Routine TimeTrackingService::CheckEverySecond() {
    while (true) {
        // One failing listener must not stop every timer for the rest of the run.
        Guarded([this] { CheckStatuses(); });
        // Just past the clock's second, where the menu's countdowns wake a still game anyway.
        constexpr int64_t kPastTheSecond = TimeSpan::kTicksPerSecond + 2 * TimeSpan::kTicksPerMillisecond;
        co_await WaitRealSeconds(
            TimeSpan{kPastTheSecond - DateTime::UtcNow().ticks % TimeSpan::kTicksPerSecond}.TotalSeconds());
    }
}

void TimeTrackingService::CheckStatuses() {
    // By position and by copy, since a listener may add keys.
    for (size_t i = 0; i < _lastStatus.size(); ++i) {
        const auto [key, wasReady] = _lastStatus.begin()[i];
        if (IsReady(key) == wasReady) continue;
        _lastStatus[key] = !wasReady;
        StatusChanged.Raise(key, !wasReady);
    }
}

}  // namespace veltrix::game_data
