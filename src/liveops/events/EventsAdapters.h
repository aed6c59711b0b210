#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/events/gradual/IGradualController.h"
#include "liveops/events/modifiers/IModifierController.h"

namespace veltrix::ui {
class IWindowsManager;
}

namespace veltrix::events {

struct EventPlayRequest;

/// Names what one claim holds back from the game's counters until that claim's own popup has told of it.
using RewardsHold = uint32_t;
inline constexpr RewardsHold kNoRewardsHold = 0;

struct ClaimedRewards {
    /// Whether the device has kept them.
    bool isKept = false;
    RewardsHold hold = kNoRewardsHold;
};

/// What the framework asks of the game. The game implements these in its feature adapters.
class IEventsAdapterBannerType {
public:
    virtual ~IEventsAdapterBannerType() = default;
    /// Sent as "X-Quil-Banner-Type"; empty for none.
    virtual std::string GetBannerType() const = 0;
};

class IEventsAdapterLevels {
public:
    virtual ~IEventsAdapterLevels() = default;
    virtual uint32_t CompletedLevelsCount() const = 0;
    virtual int32_t GetSegment() const = 0;
    virtual int32_t GetSegmentationParameter(uint32_t eventTypeId) const = 0;
    virtual uint32_t GetActiveVariant(uint32_t eventTypeId) const = 0;
    virtual void RequestLevelStart(const EventPlayRequest& request) = 0;

    Event<uint32_t> CompletedLevelsCountChanged;
    Event<> ActiveVariantsChanged;
};

class IEventsAdapterTutorial {
public:
    virtual ~IEventsAdapterTutorial() = default;
    virtual bool IsTutorialCompleted() const = 0;
    Event<> TutorialCompleted;
};

class IEventsAdapterUi {
public:
    virtual ~IEventsAdapterUi() = default;
    virtual ui::IWindowsManager* GetWindowsManager() = 0;
    virtual void OpenStartScreen() = 0;
    virtual void ReturnToWinScreen() = 0;
    /// A reward popup was closed: what its claim credited, and held back under `hold`, may now show on the game's
    /// counters. A popup whose claim held nothing passes `kNoRewardsHold`.
    virtual void OnRewardsTold(RewardsHold) {}
};

enum class EventsRewardType : int32_t { Hints = 1, Coins = 2, Custom = 3 };

struct EventsReward {
    EventsRewardType rewardType = EventsRewardType::Hints;
    uint32_t amount = 0;
    std::string specificData;
};

class IEventsAdapterRewards {
public:
    virtual ~IEventsAdapterRewards() = default;
    virtual bool CanShowReward(EventsRewardType type) const = 0;
    /// Credits them, as one hold that their popup ends.
    virtual ClaimedRewards ClaimRewards(const std::vector<EventsReward>& rewards) = 0;
    /// The hold's popup never came to tell of it: the counters catch up without it. An ended hold stays ended.
    virtual void EndHold(RewardsHold) {}
    virtual bool IsRewardSupported(const EventsReward& reward) const = 0;
    virtual bool IsRewardClaimed(const EventsReward& reward) const = 0;
    virtual bool IsUniqueReward(const EventsReward& reward) const = 0;
    virtual bool TryGetAlternativeReward(const EventsReward& reward, EventsReward& alternative) const = 0;
};

}  // namespace veltrix::events
