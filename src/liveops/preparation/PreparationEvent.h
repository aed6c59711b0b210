#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/ids/QuilId.h"
#include "engine/base/Event.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/EventsRecords.h"
#include "liveops/events/states/CommonEventGradualFlags.h"
#include "liveops/events/states/CommonEventGradualLaunch.h"
#include "liveops/events/states/CommonEventOnboardingController.h"
#include "liveops/events/states/CommonEventStartConditions.h"
#include "liveops/events/states/CommonEventStartWait.h"
#include "liveops/events/timers/EventClock.h"
#include "liveops/events_ui/banners/EventBannerViews.h"
#include "liveops/events_ui/core/SubControllerThemes.h"
#include "liveops/preparation/EventPreparationEmptyTransition.h"
#include "liveops/preparation/PreparationData.h"
#include "liveops/preparation/PreparationPackages.h"
#include "liveops/preparation/PreparationStrategies.h"
#include "localization/files/LocalizationFiles.h"
#include "sound/SoundEngineSettings.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::preparation {

class EventPreparationController;

enum class SettingsType : uint8_t { Theme, Localization, Sound };
enum class EventPreparationWinScreenWidgetState : uint8_t { Active, Completed, Locked, Unlocking };

/// One preparation event of the master configuration, from the moment the processor first sees it until it is fully
/// finished. Every state change is stored at once, reported, announced through `StateChanged` and followed by the
/// state's entry actions.
class PreparationEvent final : public Object {
public:
    PreparationEvent(events::MasterConfigEvent config, EventPreparationController& controller);
    ~PreparationEvent() override;

    /// Once, right after construction.
    void InitState();
    void SetState(PreparationEventState state, bool isAutoFinishedByTime = false);
    void MergeFromEvent(const events::MasterConfigEvent& config);
    void OnSessionStateChanged(platform::QuilSessionState state);
    void HideEvent(bool isAutoFinishedByTime);
    void ClaimAward();

    // Banner and widget.
    bool CanShowBanner();
    void OnShowBanner();
    void OnHideBanner();
    bool CanShowWidget();
    EventPreparationWinScreenWidgetState GetWidgetState();
    void TerminateWidget();

    // Popups.
    bool TryShowPromoPopupFromStartScreen(Action onDone);
    bool TryShowFinishWinPopup(const Action& onClosed) { return _finishStrategy->TryShowFinishWinPopup(onClosed); }
    bool TryShowFinishLosePopup(const Action& onClosed) { return _finishStrategy->TryShowFinishLosePopup(onClosed); }
    void FinishWinPopupOpened();
    void FinishLosePopupOpened();
    void FinishWinPopupClosed() { _finishStrategy->FinishWinPopupClosed(); }
    void FinishLosePopupClosed() { _finishStrategy->FinishLosePopupClosed(); }

    // Package-driven.
    void TryFireLaunched();
    void CheckGradualConditionsFlags();
    void RemoveData();

    // The settings that a package brings: registered at most once per (kind, package).
    bool HasSettings(SettingsType type, events::EventPackageType source) const {
        return _addedSettings.contains({type, source});
    }
    void AddThemeSettings(events_ui::EventThemesProviderPtr provider, events::EventPackageType source);
    void AddSettings(SettingsType type, events::EventPackageType source) { _addedSettings.insert({type, source}); }
    void AddSoundSettings(const sound::SoundEngineSettingsPtr& sounds, events::EventPackageType source);
    /// Registers the package's texts with the framework's localization: the Banner's as the event's main part.
    void AddLocalizationSettings(const localization::LocalizationFilesPtr& texts, events::EventPackageType source);
    /// Each removal unregisters what the package brought and forgets it, so the next registration reads the package
    /// afresh; one never added does nothing.
    void RemoveThemeSettings(events::EventPackageType source);
    void RemoveLocalizationSettings(events::EventPackageType source);
    void RemoveSoundSettings(events::EventPackageType source);
    void RemoveThemeLocalizationAndSoundSettings(events::EventPackageType source);
    /// The three that a screen or popup brings from the Resources package, for as long as it is open.
    void AddThemeLocalizationAndSoundSettings(events_ui::EventThemesProviderPtr themes,
                                              const localization::LocalizationFilesPtr& texts,
                                              const sound::SoundEngineSettingsPtr& sounds,
                                              events::EventPackageType source);

    void SetLevelsStrategy();
    void SetFinishEventStrategy();

    // What the rest of the module reads.
    uint32_t EventId() const { return _config.meta.eventId; }
    uint32_t Duration() const { return _config.meta.durationSec; }
    /// What `startTime` and `finishTime` count on.
    events::EventClock DatesClock() const { return events::EventClock::For(_config.meta.startConditions); }
    const events::MasterConfigEvent& Config() const { return _config; }
    EventDataController& EventData() { return _data; }
    PackagesController& Packages() { return *_packages; }
    const events::AnalyticsEventMeta& AnalyticsMeta() const { return _meta; }
    events::CommonEventOnboardingController& Onboarding() { return *_onboarding; }
    /// The banner's show reports: its view tells it of focus, and a new session or an unlock arms it again.
    events_ui::CommonEventBannerAnalytics& BannerAnalytics() { return *_bannerAnalytics; }
    events::CommonEventGradualLaunch* GradualLaunch() { return _gradual.get(); }
    events::CommonEventGradualFlags& GradualFlags() { return *_gradualFlags; }
    PreparationEventProgressCurrencyController& Currency() { return _currency; }
    BaseProgressStrategy& ProgressStrategy() { return *_progressStrategy; }
    BaseFinishEventStrategy& FinishEventStrategy() { return *_finishStrategy; }
    EventPreparationController& Controller() { return _controller; }
    const core::QuilId& QuilId() const { return _quilId; }
    const core::QuilId& WidgetId() const { return _widgetId; }

    const SegmentBalance* GetSegmentBalance() const;
    const EventBalance* GetBalance() const;
    bool IsBalancePrepared() const;
    int32_t EventProgress();
    bool IsCurrencyMode() { return _data.GetLevelsMode() == LevelsMode::Currency; }
    uint32_t Stage();
    float Progress();
    bool IsFinishedByTime() const { return _finishStrategy->IsFinishedByTime(); }
    bool IsAutoFinishedByTime() const { return _finishStrategy->IsAutoFinishedByTime(); }
    /// A started event whose start lies ahead of the clock, which only a clock set back does: nothing of it opens.
    bool IsBeforeStart() const { return DatesClock().NowUnix() < _data.Fields().startTime; }
    /// Gradual conditions exist, the banner may not show yet, it never showed, and the conditions are not passed.
    bool IsGradualLocked();
    /// Gradual conditions exist and are not passed.
    bool HasGradualConditionsPending();

    bool IsRemoved() const { return _isRemoved; }
    bool IsSkipped() const { return _isSkipped; }
    bool IsLaunchedFired() const { return _isLaunchedFired; }
    void SetLaunchedFired() { _isLaunchedFired = true; }

    /// The additions that every event's analytics carry.
    platform::AnalyticsParams GetAdditions();
    platform::AnalyticsParams GetFinishEventAdditions();
    /// "lo_state" of the stored state.
    void SendStateAnalytics(bool isAutoFinishedByTime = false);

    Event<PreparationEventState> StateChanged;

private:
    /// Stores the state with `flags` and reports it; `AnnounceState` then raises it and runs its entry actions.
    void StoreState(PreparationEventState state, bool isAutoFinishedByTime, uint64_t flags = 0);
    void AnnounceState(PreparationEventState state);
    void UpdateState(bool onInit);
    void OnStartConditionsReached();
    void OnFinishTimer();
    void OnAutoFinishTimer() { HideEvent(false); }
    void HideEvent(bool isAutoFinishedByTime, uint32_t stage);
    /// Hidden or dropped already.
    bool IsFinishStarted() const { return _isRemoved || _isFinishing; }
    /// Ends the event whose finish a kill cut short, with the stage of its stored balance.
    void FinishCutShort();
    uint32_t StageIn(const SegmentBalance* segment);
    void StartFinishTimer();
    void StartAutoFinishTimer();
    void OnPromoStateChanged(PreparationEventState state);
    void OnPromoClosed();
    void BuildStartConditions(const events::MasterConfigEventMeta& meta);
    void MoveDatesToClock();
    void SaveOnboarding(uint32_t value);
    /// Claims the award of the lowest value; its id, or none without awards.
    std::optional<uint32_t> GrantAward();

    friend class BaseFinishEventStrategy;

    EventPreparationController& _controller;
    events::MasterConfigEvent _config;
    EventDataController& _data;
    events::AnalyticsEventMeta _meta;
    core::QuilId _quilId;
    core::QuilId _widgetId;
    std::set<std::pair<SettingsType, events::EventPackageType>> _addedSettings;
    std::unique_ptr<events_ui::CommonEventBannerAnalytics> _bannerAnalytics;
    std::unique_ptr<events::CommonEventGradualLaunch> _gradual;
    std::unique_ptr<events::CommonEventGradualFlags> _gradualFlags;
    std::unique_ptr<PackagesController> _packages;
    std::unique_ptr<events::CommonEventOnboardingController> _onboarding;
    PreparationEventProgressCurrencyController _currency;
    std::unique_ptr<events::CommonEventStartConditions> _startConditions;
    std::unique_ptr<BaseProgressStrategy> _progressStrategy;
    std::unique_ptr<BaseFinishEventStrategy> _finishStrategy;
    events::CommonEventStartWait _startWait;
    Action _promoDone;
    bool _isWidgetTerminated = false;
    bool _isRemoved = false;
    bool _isSkipped = false;
    bool _isLaunchedFired = false;
    /// The promo popup while it is open.
    Ref<ui::IWindowController> _promo;
    bool _isFinishing = false;
};

}  // namespace veltrix::preparation
