#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/scene/Routine.h"
#include "liveops/daily_challenge/model/DailyChallengeAdapters.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "liveops/daily_challenge/model/DailyChallengeAwards.h"
#include "liveops/daily_challenge/model/DailyChallengeBackendApi.h"
#include "liveops/daily_challenge/model/DailyChallengeCacheManager.h"
#include "liveops/daily_challenge/model/DailyChallengeCalendarDataController.h"
#include "liveops/daily_challenge/model/DailyChallengeDataController.h"
#include "liveops/daily_challenge/model/DailyChallengeResourceManager.h"
#include "liveops/daily_challenge/model/DailyChallengeServices.h"
#include "liveops/daily_challenge/model/DailyChallengeSettings.h"

namespace veltrix::localization {
class ILocalizationController;
class RichFontsControllerBase;
}  // namespace veltrix::localization

namespace veltrix::core {
class IJsonProvider;
}

namespace veltrix::ui {
class Element;
}

namespace veltrix::daily_challenge {

class DailyChallengeBannersProvider;
class DailyChallengeUiController;
class IDailyChallengeModifierBadges;

/// Every game service that the module uses, built once by the game.
struct DailyChallengeInitializationData {
    std::shared_ptr<const DailyChallengeSettings> Settings;
    sound::SoundEngineSettingsPtr SoundSettings;
    /// Builds the tab bar at the foot of the calendar; the kit's own when empty.
    std::function<ui::Element()> TabBarTemplate;
    IDailyChallengeAppStateSender* AppStateSender = nullptr;
    localization::ILocalizationController* LocalizationController = nullptr;
    /// The faces of the module's texts in each language.
    localization::RichFontsControllerBase* FontsController = nullptr;
    IDailyChallengeNotificationAdapter* NotificationAdapter = nullptr;
    /// Only kept in the module's registry, for whoever there reads JSON.
    const core::IJsonProvider* JsonProvider = nullptr;
    platform::IQuilAppController* QuilAppController = nullptr;
    platform::IQuilAbController* QuilAbController = nullptr;
    awards::AwardsManager* AwardsManager = nullptr;
    net::KNetwork* Network = nullptr;
    storage::LocalStorage* LocalStorage = nullptr;
    bool EnabledAutorotation = false;
    IDailyChallengeAdapterUi* AdapterUi = nullptr;
    /// The income modifiers' badges over the Play button. The module sees no events framework, so this is its own
    /// door to them, which the game opens onto the framework's modifiers. May be null: no badge.
    IDailyChallengeModifierBadges* ModifierController = nullptr;
    /// May be null.
    IDailyChallengeLevelPreviewProvider* LevelPreviewProvider = nullptr;
    Action InitializedCallback;
    DailyChallengeCalendarUiSettings CalendarUiSettings;
};

/// The daily challenge's root: it builds the sub-controllers, registers them in `DailyChallengeContext`, starts the
/// content download and then watches the calendar date once per frame.
class DailyChallengeController final : public Object {
public:
    DailyChallengeController();
    ~DailyChallengeController() override;

    /// Called once; the module reports itself initialised at once, the download goes on in the background.
    void Initialize(DailyChallengeInitializationData data);

    bool IsInitialized() const { return _isInitialized; }
    const DailyChallengeInitializationData& InitializationData() const { return _data; }
    const DailyChallengeSettings& Settings() const { return *_data.Settings; }
    DailyChallengeModuleDataModel& Data() { return _dataController->Data(); }
    IDailyChallengeAppStateSender* AppStateSender() const { return _data.AppStateSender; }
    IDailyChallengeAdapterUi* AdapterUi() const { return _data.AdapterUi; }
    IDailyChallengeModifierBadges* ModifierController() const { return _data.ModifierController; }
    localization::ILocalizationController* Localization() const { return _data.LocalizationController; }
    const DailyChallengeCalendarUiSettings& CalendarUiSettings() const { return _calendarUiSettings; }
    void UpdateCalendarUiSettings(const DailyChallengeCalendarUiSettings& settings) { _calendarUiSettings = settings; }
    bool UseCustomImageForDays() const { return _data.Settings->UseCustomImagesForDays; }

    DailyChallengeDataController* DataController() { return _dataController.get(); }
    DailyChallengeCalendarDataController* CalendarDataController() { return _calendarDataController.get(); }
    DailyChallengeCacheManager* CacheManager() { return _cacheManager.get(); }
    DailyChallengeResourcesProvider* ResourcesProvider() { return _resourcesProvider.get(); }
    DailyChallengeResourceManager* ResourceManager() { return _resourceManager.get(); }
    DailyChallengeSyncController* Sync() { return _syncController.get(); }
    DailyChallengeNotificationController* Notifications() { return _notificationController.get(); }
    DailyChallengeSoundController* Sound() { return _soundController.get(); }
    DailyChallengeCupsProvider* CupsProvider() { return _cupsProvider.get(); }
    /// Opens the calendar; ready once `Initialize` has run.
    DailyChallengeUiController* Ui() { return _uiController.get(); }
    /// The main menu's daily banner. The game may put another in its place before it adds it to the carousel.
    DailyChallengeBannersProvider* BannersProvider() { return _bannersProvider.get(); }
    void SetBannersProvider(std::unique_ptr<DailyChallengeBannersProvider> provider);

    /// Set by the calendar's play button and by the banners; read by the result screens.
    DateTime LastRequestedLevelDate = DateTime::MinValue();

    // Operations for the game and the screens; the guarded ones answer empty values before `Initialize`.
    float GetProgressForDay(DateTime date);
    bool IsAvailableDaysInCurrentMonth();
    LoadingState GetPackLoadingState();
    void RestartLevelFromLoseScreen();
    std::vector<DateTime> GetCompletedMonthsDates();
    int GetCompletedDaysForMonth(DateTime date) { return _dataController->GetCompletedDaysForMonth(date); }
    std::map<DateTime, int> GetAllAvailableMonthsDates();
    int GetAvailableDays();
    void ForceUpdateContentForMonth(DateTime date);
    void ResetProgressForAllIncompleteDays();
    /// Deletes the stored catalogue, the cache record and every pack it names. Needs no controller.
    static void ClearCacheManagerData(storage::LocalStorage& storage, const DailyChallengeSettings& settings);

    void DisableAutorotation();
    void EnableAutorotation();

    /// Raised on the first frame of a new calendar date, and when the device's date goes back.
    Event<> OnDateChanged;
    Event<> OnContentUpdated;

private:
    Routine WatchDate();
    void OnMonthProgressChanged(const DailyChallengeMonthDataModel& month, DateTime date);
    void OnLevelStarted(DateTime date, float progress, PlayClickSource source);
    void OnLevelProgress(DateTime date, float progress);
    void OnShowChallengesAwardsRetry();
    void RaiseContentUpdated() { OnContentUpdated.Raise(); }

    DailyChallengeInitializationData _data;
    DailyChallengeCalendarUiSettings _calendarUiSettings;
    DateTime _today;
    bool _isInitialized = false;
    std::unique_ptr<DailyChallengeDataController> _dataController;
    std::unique_ptr<DailyChallengeCalendarDataController> _calendarDataController;
    std::unique_ptr<DailyChallengeCacheManager> _cacheManager;
    std::unique_ptr<DailyChallengeResourcesProvider> _resourcesProvider;
    std::unique_ptr<DailyChallengeBackendApi> _backendApi;
    std::unique_ptr<DailyChallengeResourceManager> _resourceManager;
    std::unique_ptr<DailyChallengeAwardsManager> _awardsManager;
    std::unique_ptr<DailyChallengeCupsProvider> _cupsProvider;
    std::unique_ptr<DailyChallengeSoundController> _soundController;
    std::unique_ptr<DailyChallengeNotificationController> _notificationController;
    std::unique_ptr<DailyChallengeSyncController> _syncController;
    std::unique_ptr<DailyChallengeUiController> _uiController;
    std::unique_ptr<DailyChallengeBannersProvider> _bannersProvider;
};

}  // namespace veltrix::daily_challenge
