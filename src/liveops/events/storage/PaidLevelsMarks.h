#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "liveops/events/SubControllerPublicApi.h"
#include "liveops/events/types/EventRecordWrapper.h"
#include "storage/Schema.h"

namespace veltrix::events {

/// How far one event's level rewards are credited and kept on this device.
struct PaidLevelsData {
    /// The run's start: a later run under the same id owes its rewards anew.
    uint32_t startDate = 0;
    /// The rewards granted at up to this many completed levels.
    uint32_t paidLevels = 0;

    static constexpr auto Schema = storage::Record<1>("PaidLevelsData", storage::Field<1>(&PaidLevelsData::startDate),
                                                      storage::Field<2>(&PaidLevelsData::paidLevels));
};

/// An event's rewards that the wallet has kept, in a file of its own beside the event's progress. A progress that was
/// lost, or never written, plays its won levels again; they pay again only where the wallet never kept their rewards.
/// The mark is written after the wallet's write has succeeded, so that a failed save never counts as a payment.
class PaidLevelsMarks final : public EventRecordWrapper<PaidLevelsData> {
public:
    using EventRecordWrapper::EventRecordWrapper;

    /// Whether the rewards that `level` completed levels grant in the run that began at `startDate` are still owed.
    /// A run without marks yet counts the levels before as paid: they were credited before marks were kept.
    bool IsOwed(uint32_t startDate, uint32_t level) {
        PaidLevelsData& record = Record();
        if (std::exchange(_isFresh, false) || record.startDate != startDate) {
            record = {.startDate = startDate, .paidLevels = level > 0 ? level - 1 : 0};
            Save();
        }
        return level > record.paidLevels;
    }

    void KeepPaid(uint32_t startDate, uint32_t level) {
        PaidLevelsData& record = Record();
        if (record.startDate == startDate && record.paidLevels >= level) return;
        record = {.startDate = startDate, .paidLevels = level};
        Save();
    }

protected:
    PaidLevelsData Create() override {
        _isFresh = true;
        return EventRecordWrapper::Create();
    }

private:
    /// No copy gave the record.
    bool _isFresh = false;
};

/// Credits a step's rewards, all granted at `level` completed levels, unless this device kept them in this run
/// before; those are dropped from `rewards`, so that the step shows and reports none. Gives the hold that the step's
/// popup ends.
template <class Reward>
RewardsHold CreditStepRewards(SubControllerRewards* game, PaidLevelsMarks& paid, uint32_t startDate, uint32_t level,
                              std::vector<Reward>& rewards) {
    if (rewards.empty()) return kNoRewardsHold;
    if (!paid.IsOwed(startDate, level)) {
        rewards.clear();
        return kNoRewardsHold;
    }
    std::vector<EventsReward> claims;
    for (const Reward& reward : rewards) {
        claims.push_back({.rewardType = static_cast<EventsRewardType>(reward.rewardType), .amount = reward.amount});
    }
    if (!game) return kNoRewardsHold;
    const ClaimedRewards claimed = game->ClaimReward(claims);
    if (claimed.isKept) paid.KeepPaid(startDate, level);
    return claimed.hold;
}

/// The hold of the step that awaits its popup, which ends it on its hide. A step closed without its popup, or replaced
/// by the next before it showed, ends it here, so that no counter stays behind until a restart.
class StepHold {
public:
    RewardsHold Get() const { return _hold; }
    void Replace(SubControllerRewards* game, RewardsHold hold) {
        End(game);
        _hold = hold;
    }
    /// After the popup's hide this ends nothing more.
    void End(SubControllerRewards* game) {
        const RewardsHold hold = std::exchange(_hold, kNoRewardsHold);
        if (game) game->EndHold(hold);
    }

private:
    RewardsHold _hold = kNoRewardsHold;
};

}  // namespace veltrix::events
