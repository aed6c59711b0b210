#pragma once

#include <map>
#include <memory>
#include <vector>

#include "liveops/awards/AwardsManager.h"
#include "liveops/events/EventsController.h"
#include "support/net/BackendFixture.h"

namespace veltrix::test {

/// The game's side of the events framework, as a game with every reward and tutorial in place answers it. The
/// gradual launch is off unless a test gives it a gate.
struct EventsAdapters : events::IEventsAdapterUi,
                        events::IEventsAdapterLevels,
                        events::IEventsAdapterTutorial,
                        events::IEventsAdapterBannerType,
                        events::IEventsAdapterRewards,
                        events::IGradualController {
    ui::IWindowsManager* GetWindowsManager() override { return windows; }
    void OpenStartScreen() override { ++startScreens; }
    void ReturnToWinScreen() override { ++winScreenReturns; }
    uint32_t CompletedLevelsCount() const override { return completedLevels; }
    int32_t GetSegment() const override { return segment; }
    int32_t GetSegmentationParameter(uint32_t) const override { return segmentationParameter; }
    uint32_t GetActiveVariant(uint32_t) const override { return activeVariant; }
    void RequestLevelStart(const events::EventPlayRequest& request) override { levelStarts.push_back(request); }
    bool IsTutorialCompleted() const override { return true; }
    std::string GetBannerType() const override { return bannerType; }
    bool CanShowReward(events::EventsRewardType) const override { return canShowRewards; }
    events::ClaimedRewards ClaimRewards(const std::vector<events::EventsReward>& rewards) override {
        claims.push_back(rewards);
        return {.isKept = true, .hold = ++lastHold};
    }
    void EndHold(events::RewardsHold hold) override { endedHolds.push_back(hold); }
    bool IsRewardSupported(const events::EventsReward&) const override { return true; }
    bool IsRewardClaimed(const events::EventsReward&) const override { return false; }
    bool IsUniqueReward(const events::EventsReward&) const override { return false; }
    bool TryGetAlternativeReward(const events::EventsReward&, events::EventsReward&) const override { return false; }
    bool IsControllerActive() const override { return false; }
    bool TryGetGradualPersonalController(uint32_t, uint32_t, events::IGradualPersonalController*& controller) override {
        controller = gradual;
        return gradual != nullptr;
    }

    /// The "X-Quil-Banner-Type" header; none while empty.
    std::string bannerType;
    /// The game's window stack, when a test gives it one.
    ui::IWindowsManager* windows = nullptr;
    int startScreens = 0;
    int winScreenReturns = 0;
    /// For events whose start asks for levels played.
    uint32_t completedLevels = 0;
    /// The player's segment, as the game's segmentation gives it.
    int32_t segment = 0;
    /// The game's segmentation answer for every event type.
    int32_t segmentationParameter = 0;
    /// The balance variant that the game's tests give every event type; 0 is the base balance.
    uint32_t activeVariant = 0;
    /// The gradual launch's gate of every event, when set.
    events::IGradualPersonalController* gradual = nullptr;
    /// Whether the game has a popup page for every reward type.
    bool canShowRewards = true;
    /// Each claim holds anew; `EndHold` notes the holds ended without their popup.
    events::RewardsHold lastHold = events::kNoRewardsHold;
    std::vector<events::RewardsHold> endedHolds;
    /// Each claim's list, and each level that an event asked the game to start.
    std::vector<std::vector<events::EventsReward>> claims;
    std::vector<events::EventPlayRequest> levelStarts;
};

/// The events framework over the local back end, started as the game starts it.
class EventsFrameworkFixture : public BackendFixture {
protected:
    using BackendFixture::BackendFixture;
    ~EventsFrameworkFixture() override { _controller.reset(); }

    /// With the types given; a second call starts a fresh framework.
    void Start(std::vector<events::IEventTypeController*> types,
               std::shared_ptr<events::EventCoreSettings> settings = nullptr);
    /// What `Start` hands the framework.
    events::EventsControllerInitializationManagers Managers(
        std::vector<events::IEventTypeController*> types,
        std::shared_ptr<events::EventCoreSettings> settings = nullptr);

    std::unique_ptr<events::EventsController> _controller;
    EventsAdapters _adapters;
    std::map<uint32_t, std::vector<widgets::QuilWidgetSetup>> _widgets;
    /// The game's modifiers, none unless a test gives them.
    events::IModifierController* _modifiers = nullptr;
    /// The framework asks for an awards module; one that was never started answers every award call empty, which is
    /// all these tests need of it. It leaves the run's awards instance as it was, so the screens over these tests
    /// still find none.
    std::unique_ptr<awards::AwardsManager> _awards = UnregisteredAwards();

private:
    static std::unique_ptr<awards::AwardsManager> UnregisteredAwards();
};

}  // namespace veltrix::test
