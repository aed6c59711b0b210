/*
 * Passes rewards to the game's adapter, then sends analytics one text that sums them up.
 */
#include "liveops/events/rewards/EventsRewardClaim.h"

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "liveops/events/DictionaryExt.h"

namespace veltrix::events {

std::string EventsRewardClaim::FormatClaimed(std::optional<uint32_t> awardId,
                                             const std::vector<EventsReward>& rewards) {
    OrderedMap<std::string, uint32_t> claimed;
    // Set before the loop so that the award takes the first place in the ordered map.
    if (awardId) claimed[std::string(EventsCoreAnalytics::kRewardAward)] = *awardId;
    // Amounts of one type add up: 50 and 25 of the same type are reported as a single 75.
    for (const EventsReward& reward : rewards) claimed[std::string(EnumName(reward.rewardType))] += reward.amount;
    return DictionaryExt::FormatToString(claimed);
}

void EventsRewardClaim::Claim(IEventsAdapterRewards& adapter, const AnalyticsEventMeta& meta, int32_t segment,
                              uint32_t seconds, std::optional<uint32_t> awardId,
                              const std::vector<EventsReward>& rewards) {
    // The rewards go out before the report, so a throw here leaves no claim event behind.
    adapter.ClaimRewards(rewards);
    EventsCoreAnalytics::RewardClaim(meta, segment, seconds, FormatClaimed(awardId, rewards));
}

}  // namespace veltrix::events
