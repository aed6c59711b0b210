#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "liveops/events/EventTypeController.h"
#include "liveops/events/EventsAdapters.h"

/// The game's one door into the events framework. Every operation routes to the registered event types and answers
/// its empty result (none, false, nothing) while the framework is off, or when no type, event or feature answers.
namespace veltrix::events {

class EventsController;

/// The event type's own extra data of a game level's result, by event type id.
using EventsAdditionalData = std::map<uint32_t, std::any>;

struct EventsFinishesInfo {
    uint32_t total = 0;
    std::map<uint32_t, uint32_t> finishesBySubs;
};

/// The walks over the registered types that the three parts share.
class EventsPublicApiBase {
protected:
    explicit EventsPublicApiBase(EventsController& controller) : _controller(controller) {}

    /// The enabled types in order, without the temporarily disabled ones when `skipTemporarilyDisabled`; empty
    /// when the framework is off.
    std::vector<IEventTypeController*> Eligible(bool skipTemporarilyDisabled) const;
    /// The enabled type of that id, or null; also null when the framework is off.
    IEventTypeController* Routed(uint32_t typeId) const;
    bool AreSubsEmpty() const;

    EventsController& _controller;
};

class EventsPublicApiLevels final : public Object, EventsPublicApiBase {
public:
    explicit EventsPublicApiLevels(EventsController& controller) : EventsPublicApiBase(controller) {}

    /// Every registered type's level starts reach the game.
    void Initialize(IEventsAdapterLevels& adapter);

    void AnyLevelStarted(const std::string& levelId, int32_t mode, int32_t difficulty);
    void AnyLevelCompleted(const std::string& levelId, int32_t mode, int32_t difficulty,
                           const EventsAdditionalData* additionalSubsData = nullptr);
    void AnyLevelPreLose(const std::string& levelId, int32_t mode, int32_t difficulty,
                         const EventsAdditionalData* additionalSubsData = nullptr);
    void AnyLevelLose(const std::string& levelId, int32_t mode, int32_t difficulty,
                      const EventsAdditionalData* additionalSubsData = nullptr);
    void LevelScorePointsAchieved(const std::string& levelId, int32_t mode, int32_t difficulty, uint32_t points,
                                  const EventsAdditionalData* additionalSubsData = nullptr);

    void EventLevelStarted(const EventPlayRequest& request);
    void EventLevelCompleted(const EventPlayRequest& request, uint32_t timeSec, const EventBoosters& boosters,
                             const std::any& additionalSubData = {});
    void EventLevelPreLose(const EventPlayRequest& request, uint32_t timeSec, const EventBoosters* boosters,
                           const std::any& additionalSubData = {});
    void EventLevelPreLose(const EventPlayRequest& request, uint32_t timeSec, const std::any& additionalSubData = {});
    void EventLevelLose(const EventPlayRequest& request, uint32_t timeSec, const EventBoosters* boosters,
                        const std::any& additionalSubData = {});
    void EventLevelLose(const EventPlayRequest& request, uint32_t timeSec, const std::any& additionalSubData = {});
    void EventsLevelProgressChanged(const EventPlayRequest& request, float progress);

    std::optional<Bytes> GetBytesFromLevelPack(uint32_t typeId, uint32_t eventId, uint32_t fileHash) const;
    std::optional<Bytes> GetBytesFromLevelPack(uint32_t typeId, uint32_t eventId, std::string_view fileName) const;
    std::optional<Bytes> GetBytesFromLevelPack(const EventPlayRequest& request, uint32_t fileHash) const {
        return GetBytesFromLevelPack(request.eventType, request.eventId, fileHash);
    }
    std::optional<Bytes> GetBytesFromLevelPack(const EventPlayRequest& request, std::string_view fileName) const {
        return GetBytesFromLevelPack(request.eventType, request.eventId, fileName);
    }
    /// The file as text: empty when the type gives nothing, none while the framework is off.
    std::optional<std::string> GetStringFromLevelPack(uint32_t typeId, uint32_t eventId, uint32_t fileHash) const;
    std::optional<std::string> GetStringFromLevelPack(uint32_t typeId, uint32_t eventId,
                                                      std::string_view fileName) const;
    std::optional<std::string> GetStringFromLevelPack(const EventPlayRequest& request, uint32_t fileHash) const {
        return GetStringFromLevelPack(request.eventType, request.eventId, fileHash);
    }
    std::optional<std::string> GetStringFromLevelPack(const EventPlayRequest& request,
                                                      std::string_view fileName) const {
        return GetStringFromLevelPack(request.eventType, request.eventId, fileName);
    }
    void ClearEventsLevelsProgress(uint32_t typeId, bool onlyLevelsInProgress);

private:
    void ForEachAnyLevels(const std::function<void(IEventTypeFeatureAnyLevels&, const std::any&)>& call,
                          const EventsAdditionalData* additionalSubsData);
    IEventTypeProviderLevels* RoutedLevels(uint32_t typeId) const;

    IEventsAdapterLevels* _adapter = nullptr;
};

class EventsPublicApiUi final : public Object, EventsPublicApiBase {
public:
    using WinScreenWidgetPair = IEventTypeFeatureWinScreenWidgets::WinScreenWidgetPair;

    explicit EventsPublicApiUi(EventsController& controller) : EventsPublicApiBase(controller) {}

    bool TryShowPopup(const Action& onClosed);
    bool TryShowPopupOnWinScreen(const Action& onClosed);
    bool TryShowPreWinScreenAnimation(const Action& onDone);

    std::string GetEventTitle(uint32_t typeId, uint32_t eventId) const;
    std::string GetEventTitle(const EventPlayRequest& request) const {
        return GetEventTitle(request.eventType, request.eventId);
    }
    std::optional<EventWinScreenData> GetWinScreenData(uint32_t typeId, uint32_t eventId) const;
    std::optional<EventWinScreenData> GetWinScreenData(const EventPlayRequest& request) const {
        return GetWinScreenData(request.eventType, request.eventId);
    }
    std::optional<EventActionSheetData> GetActionSheetData(uint32_t typeId, uint32_t eventId) const;
    std::optional<EventActionSheetData> GetActionSheetData(const EventPlayRequest& request) const {
        return GetActionSheetData(request.eventType, request.eventId);
    }

    bool OpenEventScreen(uint32_t typeId, uint32_t eventId, const std::string& placement, bool isBackToWinScreen);
    bool OpenEventScreen(uint32_t typeId, uint32_t eventId, OpenPlacement placement, bool isBackToWinScreen) {
        return OpenEventScreen(typeId, eventId, std::string(ToString(placement)), isBackToWinScreen);
    }
    bool OpenEventScreen(const EventPlayRequest& request, const std::string& placement, bool isBackToWinScreen) {
        return OpenEventScreen(request.eventType, request.eventId, placement, isBackToWinScreen);
    }
    bool OpenEventScreen(const EventPlayRequest& request, OpenPlacement placement, bool isBackToWinScreen) {
        return OpenEventScreen(request.eventType, request.eventId, placement, isBackToWinScreen);
    }

    void SetupWidgetLogic(const std::vector<widgets::QuilWidgetSetup>& setups);
    void SetupWidgetLogic(const std::vector<widgets::QuilWidgetSetup>& setups, uint32_t typeId);
    /// None when no type is registered.
    std::optional<std::vector<std::shared_ptr<widgets::QuilWalletDataPair>>> GetWalletsList(int32_t gameMode) const;
    std::optional<std::vector<widgets::QuilWidgetDataPair>> GetWinScreenWidgetsList(int32_t gameMode) const;
    std::optional<std::vector<WinScreenWidgetPair>> GetWinScreenWidgets(int32_t gameMode) const;

    /// Event types ask the game to call `TryShowPopup` when it can.
    void RequestShowPopup() { ShowPopupRequest.Raise(); }
    void OnTerminateWidgetRequest(const widgets::QuilWidgetId& id) { TerminateWidgetRequest.Raise(id); }

    Event<> ShowPopupRequest;
    Event<const widgets::QuilWidgetId&> TerminateWidgetRequest;

private:
    bool FirstAccepting(const std::function<bool(IEventTypeController&)>& call) const;
};

class EventsPublicApiEvents final : public Object, EventsPublicApiBase {
public:
    explicit EventsPublicApiEvents(EventsController& controller) : EventsPublicApiBase(controller) {}

    /// Relays every registered type's launched, finished and levels-validated events.
    void Initialize();

    std::optional<std::vector<EventPlayInfo>> GetEventsInfos() const;
    std::optional<EventsFinishesInfo> GetFinishedEventsCount(EventFinishFilter filter) const;
    bool IsEventLevelsValidated(uint32_t typeId, uint32_t eventId) const;
    std::optional<std::vector<EventNotificationData>> GetNotifications() const;
    /// The first type that takes the link opens it; with the framework off the link is not even read.
    bool TryOpenByDeeplink(std::string_view link);
    /// The notification's own type opens it, unless that type is temporarily disabled.
    bool TryOpenFromNotification(std::string_view intent);

    void SetSubDisabledNewEventsState(uint32_t typeId, bool isEnabled);
    void SetSubsDisabledNewEventsState(const std::vector<uint32_t>& typeIds, bool isEnabled);
    void SetSubsTemporarilyDisabledState(uint32_t typeId, bool isEnabled);
    void SetSubsTemporarilyDisabledState(const std::vector<uint32_t>& typeIds, bool isEnabled);

    EventInfoDelegate EventLaunched;
    EventInfoDelegate EventFinished;
    EventInfoDelegate EventLevelsValidated;
};

class SubControllerPublicApi {
public:
    explicit SubControllerPublicApi(EventsController& controller)
        : _levels(controller), _ui(controller), _events(controller) {}

    /// Once, before the event types' own initialisation; nothing when no type is registered.
    void Initialize(IEventsAdapterLevels& adapter);

    EventsPublicApiLevels& Levels() { return _levels; }
    EventsPublicApiUi& Ui() { return _ui; }
    EventsPublicApiEvents& Events() { return _events; }

private:
    EventsPublicApiLevels _levels;
    EventsPublicApiUi _ui;
    EventsPublicApiEvents _events;
};

/// The game's player data, as the event types see it.
class SubControllerClient final : public Object {
public:
    void Initialize(IEventsAdapterLevels& adapter);

    int32_t GetSegment() const { return _adapter ? _adapter->GetSegment() : 0; }
    /// A byte, as the events keep and send it; the game's wider answer is cut to its low byte.
    uint8_t GetSegmentationParameter(uint32_t typeId) const {
        return _adapter ? static_cast<uint8_t>(_adapter->GetSegmentationParameter(typeId)) : 0;
    }
    uint32_t GetActiveVariant(uint32_t typeId) const { return _adapter ? _adapter->GetActiveVariant(typeId) : 0; }

    Event<> ActiveVariantChanged;

private:
    void OnActiveVariantsChanged() { ActiveVariantChanged.Raise(); }

    IEventsAdapterLevels* _adapter = nullptr;
};

/// The game's rewards, as the event types see them.
class SubControllerRewards {
public:
    void Initialize(IEventsAdapterRewards& adapter) { _adapter = &adapter; }

    /// Whether the game credited them and kept them on the device, and what holds them back from its counters.
    ClaimedRewards ClaimReward(const EventsReward& reward) { return ClaimReward(std::vector<EventsReward>{reward}); }
    ClaimedRewards ClaimReward(const std::vector<EventsReward>& rewards) {
        return _adapter ? _adapter->ClaimRewards(rewards) : ClaimedRewards{};
    }
    void EndHold(RewardsHold hold) {
        if (_adapter && hold != kNoRewardsHold) _adapter->EndHold(hold);
    }
    bool CanShowReward(EventsRewardType type) const { return _adapter && _adapter->CanShowReward(type); }
    bool IsRewardSupported(const EventsReward& reward) const { return _adapter && _adapter->IsRewardSupported(reward); }
    bool IsRewardClaimed(const EventsReward& reward) const { return _adapter && _adapter->IsRewardClaimed(reward); }
    bool IsUniqueReward(const EventsReward& reward) const { return _adapter && _adapter->IsUniqueReward(reward); }
    bool TryGetAlternativeReward(const EventsReward& reward, EventsReward& alternative) const {
        return _adapter && _adapter->TryGetAlternativeReward(reward, alternative);
    }
    IEventsAdapterRewards* Adapter() const { return _adapter; }

private:
    IEventsAdapterRewards* _adapter = nullptr;
};

}  // namespace veltrix::events
