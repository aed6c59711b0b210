#pragma once

#include <optional>
#include <string>
#include <vector>

#include "liveops/events/EventsAdapters.h"
#include "liveops/events/EventsCoreAnalytics.h"

namespace veltrix::events {

/// Hands an event's rewards to the game and reports them claimed.
class EventsRewardClaim {
public:
    /// "award:ID" first when there is an award, then each kind of reward by name with its total, in first-seen order.
    static std::string FormatClaimed(std::optional<uint32_t> awardId, const std::vector<EventsReward>& rewards);

    /// The game applies them through its inventory; then "lo_reward_claim" tells what was claimed.
    static void Claim(IEventsAdapterRewards& adapter, const AnalyticsEventMeta& meta, int32_t segment, uint32_t seconds,
                      std::optional<uint32_t> awardId, const std::vector<EventsReward>& rewards);
};

}  // namespace veltrix::events
