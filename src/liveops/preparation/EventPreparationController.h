#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "liveops/events/EventLinks.h"
#include "liveops/events/EventTypeController.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/types/EventDeadlineTracker.h"
#include "liveops/events/types/EventPromoPopup.h"
#include "liveops/events_ui/core/CommonEventThemesController.h"
#include "liveops/preparation/PreparationEvent.h"
#include "liveops/preparation/SubControllerSounds.h"
#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::platform {
class IConfigController;
}

namespace veltrix::events_ui {
class SubControllerUi;
}

namespace veltrix::preparation {

using EventPreparationPromoPopupShowMode = events::EventPromoPopupShowMode;

/// The game's settings of the module.
struct EventPreparationSettings {
    /// The icon of the event's popups when its scene brings none of its own.
    SpritePtr appIconForPopups;
    bool isOverridePopupsSorting = false;
    int32_t popupsSortingIndex = 0;
    bool isOverrideClickSoundId = false;
    std::string overrideClickSoundId;
    bool additionalAnalyticsForAnyLevelsMode = false;
    bool additionalAnalyticsForScorePointsMode = false;
    bool additionalAnalyticsForCurrencyMode = false;

    bool IsDataValid(std::string& error) const {
        const bool valid = !isOverrideClickSoundId || !overrideClickSoundId.empty();
        error = valid ? "" : "OverrideClickSoundId is null or empty";
        return valid;
    }
};

/// What the module asks of its screens: the event screen and the popups. Until the screens are bound, nothing opens.
class IPreparationScreens {
public:
    virtual ~IPreparationScreens() = default;
    /// Whether the event's balance fits its scene; one that does not is dropped, and the screen stays shut.
    virtual bool IsBalanceFitting(PreparationEvent&) { return true; }
    virtual bool OpenEventScreen(PreparationEvent& event, const std::string& placement, bool isBackToWinScreen) = 0;
    virtual bool OpenFinishWinPopup(PreparationEvent& event, Action onClosed) = 0;
    virtual bool OpenFinishLosePopup(PreparationEvent& event, Action onClosed) = 0;
    /// The promo that opened, or null.
    virtual ui::IWindowController* OpenPromoPopup(PreparationEvent& event, const std::string& placement,
                                                  Action onClosed) = 0;
};

class SubControllerProcessor;
class PreparationScreens;

/// The module's screen door: popup slots, the order of the popups offered in one, and the screens themselves.
class SubControllerUi final : public Object, public events::IEventTypeProviderUi {
public:
    explicit SubControllerUi(EventPreparationController& controller) : _controller(controller) {}

    /// Joins the framework's screens. The controller's localisation and settings are read through the controller.
    void Initialize(events_ui::SubControllerUi& framework) { _framework = &framework; }
    /// The game's windows manager; none before `Initialize`.
    ui::IWindowsManager* GetWindowManager() const;

    void SetScreens(IPreparationScreens* screens) { _screens = screens; }
    IPreparationScreens* Screens() const { return _screens; }
    uint32_t GetSystemId() const;

    /// Asks the framework for a popup slot.
    void RequestShowPopup();
    /// The same for an event once its three packages are on disk.
    void RequestShowPopup(PreparationEvent& event);
    /// The answer to a slot: none over the event's own windows; events past their end go first, then every event's
    /// promo, then every win, then every lose.
    bool TryShowPopup(Action onClosed) override;
    bool OpenEventScreen(uint32_t eventId, const std::string& placement) override {
        return OpenEventScreen(eventId, placement, false);
    }
    bool OpenEventScreen(uint32_t eventId, const std::string& placement, bool isBackToWinScreen) override;
    std::string GetEventTitle(uint32_t eventId) const override;
    /// The colours of the event's Resources theme; none for an unknown event or one that lacks a colour.
    std::optional<events::EventWinScreenData> GetWinScreenData(uint32_t eventId) const override;
    std::optional<events::EventActionSheetData> GetActionSheetData(uint32_t eventId) const override;
    /// The framework's win-screen widget templates: the card, and the promo and locked contents that go in it.
    static ui::UiTemplate GetBaseWidgetTemplate();
    static ui::UiTemplate GetPromoWidgetContentTemplate();
    static ui::UiTemplate GetLockedWidgetContentTemplate();
    /// Asks the game to drop the event's win-screen widget.
    void OnTerminateWidgetRequest(const core::QuilId& widgetId);

    Event<const core::QuilId&> TerminateWidgetRequest;

private:
    EventPreparationController& _controller;
    events_ui::SubControllerUi* _framework = nullptr;
    IPreparationScreens* _screens = nullptr;
};

/// The module's levels for the framework: play requests out, results in, routed to each event's strategy.
class SubControllerLevels final : public events::IEventTypeProviderLevels {
public:
    explicit SubControllerLevels(EventPreparationController& controller) : _controller(controller) {}

    std::optional<Bytes> GetBytesFromLevelPack(uint32_t eventId, uint32_t fileHash) const override;
    void EventLevelStarted(const events::EventPlayRequest& request) override;
    void EventLevelCompleted(const events::EventPlayRequest& request, uint32_t seconds,
                             const events::EventBoosters& boosters) override;
    void EventLevelLose(const events::EventPlayRequest& request, uint32_t seconds) override {
        EventLevelLose(request, seconds, nullptr, std::any());
    }
    void EventLevelLose(const events::EventPlayRequest& request, uint32_t seconds,
                        const events::EventBoosters* boosters, const std::any&) override;
    void EventLevelProgressChanged(const events::EventPlayRequest& request, float progress) override;
    void ClearEventsLevelsProgress(bool onlyLevelsInProgress) override;

    void RequestLevel(const events::EventPlayRequest& request) { RequestLevelStart.Raise(request); }

private:
    PreparationEvent* Find(uint32_t eventId) const;

    EventPreparationController& _controller;
};

/// The events' banners in the carousel.
class SubControllerBanner final : public events::IEventTypeProviderBanner {
public:
    explicit SubControllerBanner(EventPreparationController& controller) : _controller(controller) {}

    void RequestShowBanner(PreparationEvent& event);
    void RequestHideBanner(uint32_t eventId) { BannerRequestHide.Raise(kEventTypeId, eventId); }
    void OnShowBanner(const PreparationEvent& event);
    void OnHideBanner(const PreparationEvent& event);
    std::vector<events::BannerRequestMeta> GetVisibleBanners() const override { return {}; }
    /// The events whose banner may show now, in list order.
    std::vector<uint32_t> ShowableEvents() const;
    const std::vector<uint32_t>& ShownBanners() const { return _shownBannersIds; }

    /// (event id, whether it was shown before), for the carousel's banner of the event.
    Event<uint32_t, bool> NewBannerRequestShow;

private:
    EventPreparationController& _controller;
    std::vector<uint32_t> _shownBannersIds;
};

/// Opens an event's screen from a "preparation" link, optionally naming the event with "eventid".
class SubControllerDeepLink final : public events::IEventTypeFeatureDeeplink {
public:
    static constexpr std::string_view kTarget = "preparation";

    explicit SubControllerDeepLink(EventPreparationController& controller) : _controller(controller) {}
    bool TryOpenByDeeplink(const events::EventDeeplink& link) override;

private:
    bool TryOpen(PreparationEvent& event);

    EventPreparationController& _controller;
};

/// The game's ordinary levels, for the events whose progress counts any level.
class PreparationEventFeatureAnyLevels final : public events::IEventTypeFeatureAnyLevels {
public:
    PreparationEventFeatureAnyLevels(EventPreparationController& controller, std::vector<int32_t> gameModes)
        : _controller(controller), _gameModes(std::move(gameModes)) {}

    void AnyLevelStarted(const std::string& id, int32_t mode, int32_t difficulty) override;
    // The framework calls the forms with data; those without stay its defaults, which do nothing.
    using events::IEventTypeFeatureAnyLevels::AnyLevelCompleted;
    using events::IEventTypeFeatureAnyLevels::AnyLevelLose;
    void AnyLevelCompleted(const std::string& id, int32_t mode, int32_t difficulty, const std::any& data) override;
    void AnyLevelLose(const std::string& id, int32_t mode, int32_t difficulty, const std::any& data) override;
    void AnyLevelPreLose(const std::string& id, int32_t mode, int32_t difficulty, const std::any& data) override;
    bool IsSuitableGameMode(int32_t mode) const;

private:
    template <class Call>
    void Visit(int32_t mode, Call call);

    EventPreparationController& _controller;
    std::vector<int32_t> _gameModes;
};

class PreparationEventFeatureScorePoints final : public events::IEventTypeFeatureScorePoints {
public:
    PreparationEventFeatureScorePoints(EventPreparationController& controller, std::vector<int32_t> gameModes)
        : _controller(controller), _gameModes(std::move(gameModes)) {}

    void LevelScorePointsAchieved(const std::string& id, int32_t mode, int32_t difficulty, uint32_t points,
                                  const std::any&) override;
    bool IsSuitableGameMode(int32_t mode) const;

private:
    EventPreparationController& _controller;
    std::vector<int32_t> _gameModes;
};

/// The reminders of the live events, no two on one day.
class PreparationEventFeatureNotifications final : public events::IEventTypeFeatureNotifications {
public:
    enum class Priority : uint8_t { Start, DayLast, Day2, DayUntil3, DayUntil5 };

    explicit PreparationEventFeatureNotifications(EventPreparationController& controller) : _controller(controller) {}

    std::vector<events::EventNotificationData> GetNotifications() const override;
    /// Empty while there are no live events.
    std::optional<std::vector<events::EventNotificationData>> GetNotificationsAt(DateTime now) const;

private:
    EventPreparationController& _controller;
};

/// The controller of event type 101, the preparation event: it owns the module's parts for the whole run, registers
/// its features with the framework and decides whether the module runs at all.
class EventPreparationController final : public Object, public events::EventTypeControllerBase {
public:
    static constexpr std::string_view kEnabledKey = "events_preparation_enabled";

    EventPreparationController(
        platform::IQuilAppController& appController, platform::IConfigController& configController,
        storage::LocalStorage& localStorage, EventPreparationSettings settings, std::vector<int32_t> gameModesAnyLevels,
        std::vector<int32_t> gameModesScorePoints, bool isEnabledDefaultValue,
        EventPreparationPromoPopupShowMode promoPopupShowMode = EventPreparationPromoPopupShowMode::FirstEventOnly);
    ~EventPreparationController() override;

    /// The last one made.
    static EventPreparationController* Instance();

    std::string EventTypeName() const override { return std::string(kTypeName); }
    uint32_t EventTypeId() const override { return kEventTypeId; }
    std::string Version() const override { return std::string(kModuleVersion); }
    std::string ModuleDirectory() const override { return std::string(kModuleDirectory); }
    events::IEventTypeProviderBanner* ProviderBanner() override { return _banner.get(); }
    events::IEventTypeProviderUi* ProviderUi() override { return _ui.get(); }
    events::IEventTypeProviderLevels* ProviderLevels() override { return _levels.get(); }
    events::IEventTypeProviderEventsStates* ProviderEventsStates() override;
    void SetEvents(const std::vector<events::MasterConfigEvent>* events) override;
    std::vector<uint32_t> GetCachedEvents() const override;
    void OnSessionStateChanged(platform::QuilSessionState state) override;

    SubControllerBanner& Banner() { return *_banner; }
    SubControllerUi& Ui() { return *_ui; }
    SubControllerLevels& Levels() { return *_levels; }
    SubControllerProcessor& Processor() { return *_processor; }
    events_ui::CommonEventThemesController& Themes() { return *_themes; }
    SubControllerSounds& Sounds() { return _sounds; }
    PreparationScreens& Screens() { return *_screens; }
    PreparationStorage& Storage() { return *_storage; }
    const EventPreparationSettings& Settings() const { return _settings; }
    EventPreparationPromoPopupShowMode PromoPopupShowMode() const { return _promoPopupShowMode; }
    bool MigrateLevelsMode() const { return _migrateLevelsMode; }
    void SetMigrateLevelsMode(bool migrate) { _migrateLevelsMode = migrate; }
    platform::IQuilAppController& AppController() { return _appController; }
    /// Null until the module is initialised, and in a disabled one.
    PreparationEventFeatureScorePoints* FeatureScorePoints() const { return _featureScorePoints.get(); }

    // The framework's services, from initialisation on; null before.
    events::SubControllerPackages* Packages() const;
    events::SubControllerClient* Client() const;
    events::SubControllerStartConditions* StartConditions() const;
    events::SubControllerLocalization* Localization() const;
    events::SubControllerAwards* Awards() const;
    events::IGradualController* GradualController() const;
    events::IModifierController* ModifierController() const;

    events::EventDeadlineTracker& FinishTracker() { return _finishTracker; }
    events::EventDeadlineTracker& AutoFinishTracker() { return _autoFinishTracker; }

    /// The live event of that id, or null.
    PreparationEvent* GetEvent(uint32_t eventId) const;
    const std::vector<std::unique_ptr<PreparationEvent>>& Events() const;
    /// The live events as they are now, for a walk during which an event may leave the list.
    std::vector<PreparationEvent*> LiveEvents() const;

protected:
    bool CheckIsEnabled() const override;
    bool OnInitialize() override;

private:
    platform::IQuilAppController& _appController;
    platform::IConfigController& _configController;
    EventPreparationSettings _settings;
    std::vector<int32_t> _gameModesAnyLevels;
    std::vector<int32_t> _gameModesScorePoints;
    bool _isEnabledDefaultValue;
    EventPreparationPromoPopupShowMode _promoPopupShowMode;
    bool _migrateLevelsMode = true;
    std::unique_ptr<PreparationStorage> _storage;
    std::shared_ptr<PreparationEventFeatureScorePoints> _featureScorePoints;
    // Before the events, which stop their timers as they go.
    events::EventDeadlineTracker _finishTracker;
    events::EventDeadlineTracker _autoFinishTracker;
    std::unique_ptr<SubControllerBanner> _banner;
    std::unique_ptr<SubControllerUi> _ui;
    std::unique_ptr<SubControllerLevels> _levels;
    std::unique_ptr<SubControllerProcessor> _processor;
    std::unique_ptr<events_ui::CommonEventThemesController> _themes;
    SubControllerSounds _sounds;
    // Last, so that the screens' views of the events go before the events.
    std::unique_ptr<PreparationScreens> _screens;
};

}  // namespace veltrix::preparation
