#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/base/Object.h"
#include "game_data/GameMode.h"
#include "liveops/events/EventsAdapters.h"

namespace veltrix::game_data {
class GameProfileManager;
class SegmentationDataManager;
class UserInventoryManager;
}  // namespace veltrix::game_data
namespace veltrix::game_services {
class CurrencyAnalyticsController;
class GameModeController;
}  // namespace veltrix::game_services

// The game's answers to the events framework's questions.
namespace veltrix::app {

/// The levels that count for the events: the won levels of the accounted game modes.
class LevelsAccountant {
public:
    LevelsAccountant(game_data::GameProfileManager& profile, std::set<game_data::GameMode> accountedModes);

    uint32_t CompletedLevelsCount() const { return _completedLevelsCount; }
    uint32_t RecalculateCompletedLevels();

private:
    game_data::GameProfileManager& _profile;
    std::set<game_data::GameMode> _accountedModes;
    uint32_t _completedLevelsCount = 0;
};

/// The player's segment as the event types see it.
class ISegmentationResolver {
public:
    virtual ~ISegmentationResolver() = default;
    virtual int32_t GetSegment() const = 0;
    virtual int32_t GetSegmentationParameter(uint32_t eventTypeId) const = 0;
};

/// Every event type gets the player's one segment.
class VeltrixSegmentationResolver final : public ISegmentationResolver {
public:
    /// Takes the segmentation bound now; without one the segment is 0.
    VeltrixSegmentationResolver();
    explicit VeltrixSegmentationResolver(game_data::SegmentationDataManager* segmentation)
        : _segmentation(segmentation) {}

    int32_t GetSegment() const override { return ReadSegment(); }
    int32_t GetSegmentationParameter(uint32_t) const override { return ReadSegment(); }

private:
    /// Reading the segment is when the day record is kept short.
    int32_t ReadSegment() const;

    game_data::SegmentationDataManager* _segmentation;
};

/// Gives what it is set to.
class DummySegmentationResolver final : public ISegmentationResolver {
public:
    int32_t GetSegment() const override { return segment; }
    int32_t GetSegmentationParameter(uint32_t) const override { return segmentationParameter; }

    int32_t segment = 0;
    int32_t segmentationParameter = 0;
};

class EventsAdapterLevels final : public Object, public events::IEventsAdapterLevels {
public:
    using StartCallback = Callback<const events::EventPlayRequest&>;

    EventsAdapterLevels(LevelsAccountant accountant, std::unique_ptr<ISegmentationResolver> segmentation,
                        StartCallback start)
        : _accountant(std::move(accountant)), _segmentation(std::move(segmentation)), _start(std::move(start)) {}

    uint32_t CompletedLevelsCount() const override { return _accountant.CompletedLevelsCount(); }
    int32_t GetSegment() const override { return _segmentation->GetSegment(); }
    int32_t GetSegmentationParameter(uint32_t eventTypeId) const override {
        return _segmentation->GetSegmentationParameter(eventTypeId);
    }
    uint32_t GetActiveVariant(uint32_t) const override { return 0; }
    void RequestLevelStart(const events::EventPlayRequest& request) override { _start(request); }
    /// After a won level: tells the framework when the count moved.
    void RecalculateCompletedLevelsCount();

private:
    LevelsAccountant _accountant;
    std::unique_ptr<ISegmentationResolver> _segmentation;
    StartCallback _start;
};

/// Event rewards go to the player's inventory, with the source "events".
class EventsAdapterRewards final : public events::IEventsAdapterRewards {
public:
    static constexpr std::string_view kSource = "events";

    EventsAdapterRewards(game_data::UserInventoryManager& inventory,
                         const game_services::CurrencyAnalyticsController& analytics)
        : _inventory(inventory), _analytics(analytics) {}

    /// A custom reward is not applied, so it is not shown either: the player would see a gift that never comes.
    bool CanShowReward(events::EventsRewardType type) const override {
        return type != events::EventsRewardType::Custom;
    }
    /// Writes the wallet at once: a stage counts as paid only once its rewards are on the disk. The counters hold the
    /// coins and hints back until the event's reward popup has told of them (`EventsAdapterUi::OnRewardsTold`).
    events::ClaimedRewards ClaimRewards(const std::vector<events::EventsReward>& rewards) override;
    void EndHold(events::RewardsHold hold) override;
    bool IsRewardSupported(const events::EventsReward&) const override { return true; }
    bool IsRewardClaimed(const events::EventsReward&) const override { return false; }
    bool IsUniqueReward(const events::EventsReward&) const override { return false; }
    bool TryGetAlternativeReward(const events::EventsReward&, events::EventsReward&) const override { return false; }

private:
    game_data::UserInventoryManager& _inventory;
    const game_services::CurrencyAnalyticsController& _analytics;
};

/// The zoom tutorial.
class EventsAdapterTutorial final : public Object, public events::IEventsAdapterTutorial {
public:
    explicit EventsAdapterTutorial(game_data::GameProfileManager& profile);
    bool IsTutorialCompleted() const override;

private:
    void OnTutorialStateChanged(bool isCompleted) {
        if (isCompleted) TutorialCompleted.Raise();
    }

    game_data::GameProfileManager& _profile;
};

class EventsAdapterUi final : public events::IEventsAdapterUi {
public:
    explicit EventsAdapterUi(game_services::GameModeController& gameModes) : _gameModes(gameModes) {}
    /// The one bound now.
    ui::IWindowsManager* GetWindowsManager() override;
    void OpenStartScreen() override;
    void ReturnToWinScreen() override;
    /// What that popup's claim held back flies into its counters on the currency add screen.
    void OnRewardsTold(events::RewardsHold hold) override;

private:
    game_services::GameModeController& _gameModes;
};

/// The game opens every event type at once.
class EventsAdapterGradualDummy final : public events::IGradualController {
public:
    bool IsControllerActive() const override { return false; }
    bool TryGetGradualPersonalController(uint32_t, uint32_t, events::IGradualPersonalController*& controller) override {
        controller = nullptr;
        return false;
    }
};

class EventsAdapterBannerType final : public events::IEventsAdapterBannerType {
public:
    explicit EventsAdapterBannerType(std::string bannerType = {}) : _bannerType(std::move(bannerType)) {}
    std::string GetBannerType() const override { return _bannerType; }

private:
    std::string _bannerType;
};

}  // namespace veltrix::app
