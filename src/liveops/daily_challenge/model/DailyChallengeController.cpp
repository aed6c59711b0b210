/*
 * Builds the daily challenge module, connects its parts and offers the rest of the game one entry
 * point to it. Initialize makes the objects in order of dependence, binds them into the shared
 * context, initializes them and then subscribes to their events and to the host's. From then on
 * level progress flows from the host into the data controller, whose events go back out to the
 * host, while WatchDate announces each new day. Many public methods test _isInitialized and do
 * nothing, or return an empty value, before Initialize has finished.
 */
#include "liveops/daily_challenge/model/DailyChallengeController.h"

#include <cmath>

#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/json/JsonProvider.h"
#include "core/runtime/RoutineManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/TypeKey.h"
#include "engine/scene/Screen.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/banners/DailyChallengeBanners.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarWindow.h"
#include "liveops/daily_challenge/entry/DailyChallengeUiController.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "localization/controller/ILocalizationController.h"
#include "localization/fonts/RichFontsControllerBase.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::daily_challenge {

DailyChallengeController::DailyChallengeController() = default;
DailyChallengeController::~DailyChallengeController() = default;

// Takes ownership. Initialize installs a provider of its own, so one set before it is replaced;
// call this afterwards.
void DailyChallengeController::SetBannersProvider(std::unique_ptr<DailyChallengeBannersProvider> provider) {
    _bannersProvider = std::move(provider);
}

// Settings, LocalStorage, QuilAppController and Network are dereferenced without a test and must
// be given. The awards, notification, font, modifier and preview services may be null, and the
// parts that depend on them are then left out.
void DailyChallengeController::Initialize(DailyChallengeInitializationData data) {
    // Moved into a member because the handlers subscribed below go on reading these services long
    // after this call.
    _data = std::move(data);
    _calendarUiSettings = _data.CalendarUiSettings;
    const DailyChallengeSettings& settings = *_data.Settings;
    if (_data.JsonProvider) DailyChallengeContext::Bind<const core::IJsonProvider>(_data.JsonProvider);
    DailyChallengeContext::Bind<DailyChallengeController>(this);

    // Made and initialized first, since nearly all the objects below take a reference to it.
    _dataController = std::make_unique<DailyChallengeDataController>(settings, *_data.LocalStorage);
    _dataController->Initialize();
    _calendarDataController = std::make_unique<DailyChallengeCalendarDataController>();
    _uiController = std::make_unique<DailyChallengeUiController>(*this);
    _cacheManager = std::make_unique<DailyChallengeCacheManager>(*_dataController);
    // The two need each other: the cache manager takes the data controller in its constructor, so
    // the way back can be set only now.
    _dataController->SetCacheManager(_cacheManager.get());
    _resourcesProvider = std::make_unique<DailyChallengeResourcesProvider>(*_dataController, *_cacheManager);
    _backendApi = std::make_unique<DailyChallengeBackendApi>(settings, *this, *_data.QuilAppController,
                                                             _data.QuilAbController, *_data.Network);
    _resourceManager = std::make_unique<DailyChallengeResourceManager>(settings, *_dataController, *_cacheManager,
                                                                       _data.AppStateSender, *_backendApi,
                                                                       *_data.QuilAppController, *this);
    // The cups and the reminders are made only from services that were given: made from none, they would read
    // through null.
    if (_data.AwardsManager) {
        _awardsManager =
            std::make_unique<DailyChallengeAwardsManager>(*_data.AwardsManager, *_dataController, *_resourceManager);
        _cupsProvider =
            std::make_unique<DailyChallengeCupsProvider>(*_dataController, *_resourceManager, *_data.AwardsManager);
    }
    _soundController = std::make_unique<DailyChallengeSoundController>(_data.SoundSettings, settings.ClickSoundId);
    if (_data.NotificationAdapter && _data.LocalizationController) {
        _notificationController = std::make_unique<DailyChallengeNotificationController>(*_data.NotificationAdapter,
                                                                                         *_data.LocalizationController);
    }
    // The starting point for WatchDate, which reports a change only against this value.
    _today = DailyChallengeTimeManager::Today();
    _syncController = std::make_unique<DailyChallengeSyncController>(*_dataController, settings);
    _bannersProvider = std::make_unique<DailyChallengeBannersProvider>(settings);

    // The context gets plain pointers; ownership stays with the members of this controller and
    // with whoever supplied the services in _data.
    if (_cupsProvider) DailyChallengeContext::Bind<DailyChallengeCupsProvider>(_cupsProvider.get());
    if (_notificationController) {
        DailyChallengeContext::Bind<DailyChallengeNotificationController>(_notificationController.get());
    }
    DailyChallengeContext::Bind<DailyChallengeDataController>(_dataController.get());
    DailyChallengeContext::Bind<DailyChallengeCalendarDataController>(_calendarDataController.get());
    DailyChallengeContext::Bind<DailyChallengeResourceManager>(_resourceManager.get());
    DailyChallengeContext::Bind<DailyChallengeCacheManager>(_cacheManager.get());
    DailyChallengeContext::Bind<DailyChallengeResourcesProvider>(_resourcesProvider.get());
    DailyChallengeContext::Bind<DailyChallengeSoundController>(_soundController.get());
    DailyChallengeContext::Bind<const DailyChallengeSettings>(_data.Settings.get());
    DailyChallengeContext::Bind<IDailyChallengeAppStateSender>(_data.AppStateSender);
    DailyChallengeContext::Bind<platform::IQuilAppController>(_data.QuilAppController);
    DailyChallengeContext::Bind<IDailyChallengeNotificationAdapter>(_data.NotificationAdapter);
    DailyChallengeContext::Bind<localization::ILocalizationController>(_data.LocalizationController);
    if (_data.FontsController)
        DailyChallengeContext::Bind<localization::RichFontsControllerBase>(_data.FontsController);
    if (_data.ModifierController) DailyChallengeContext::Bind<IDailyChallengeModifierBadges>(_data.ModifierController);
    if (_data.LevelPreviewProvider) {
        DailyChallengeContext::Bind<IDailyChallengeLevelPreviewProvider>(_data.LevelPreviewProvider);
    }

    // Initialization begins only when the objects exist and are bound, so that one of them can
    // look up another in the context. The awards manager is there only if its service was given.
    _calendarDataController->Initialize(*_dataController, *this);
    _resourceManager->Initialize();
    if (_awardsManager) _awardsManager->Initialize();
    _soundController->Initialize();
    _uiController->Initialize();

    _dataController->CompletedMonth.Subscribe(this, [this](DateTime date) {
        if (_data.AppStateSender) _data.AppStateSender->OnCompletedMonth(date);
    });
    _dataController->ProgressChanged.Subscribe(this, &DailyChallengeController::OnMonthProgressChanged);
    // The reader deletes a damaged pack and the resource manager hears of it here; neither holds
    // the other for this.
    _resourcesProvider->FileInvalidated.Subscribe(_resourceManager.get(),
                                                  &DailyChallengeResourceManager::OnFileInvalidated);
    if (_data.AppStateSender) {
        // Progress and completion go to the same handler, because a finished level is stored as
        // just another progress value for its day.
        _data.AppStateSender->LevelStarted.Subscribe(this, &DailyChallengeController::OnLevelStarted);
        _data.AppStateSender->LevelProgressChanged.Subscribe(this, &DailyChallengeController::OnLevelProgress);
        _data.AppStateSender->LevelComplete.Subscribe(this, &DailyChallengeController::OnLevelProgress);
    }
    if (_data.NotificationAdapter && _notificationController) {
        _data.NotificationAdapter->NotificationsRequest.Subscribe(
            _notificationController.get(), &DailyChallengeNotificationController::OnNotificationRequest);
    }
    // Passes the resource manager's content event on through this controller.
    _resourceManager->OnContentUpdated.Subscribe(this, &DailyChallengeController::RaiseContentUpdated);
    if (_data.AwardsManager) {
        _data.AwardsManager->OnShowChallengesAwardsRetry.Subscribe(
            this, &DailyChallengeController::OnShowChallengesAwardsRetry);
    }
    // The coroutine starts by waiting a frame, which lets the rest of this method finish before
    // the first look at the date.
    core::RoutineManager::StartCor(WatchDate());
    // Set before the callback, so that the callback can already use the methods that test it.
    _isInitialized = true;
    if (_data.InitializedCallback) _data.InitializedCallback();
}

Routine DailyChallengeController::WatchDate() {
    co_await NextFrame();
    while (true) {
        // Due at the next midnight, which a jump of the clock moves.
        const DateTime now = DailyChallengeTimeManager::Now();
        const uint64_t jumps = Clock::Jumps();
        // Wakes on a new date or on a clock jump. At 22:30 the second argument is 5400 seconds,
        // the time left to midnight. If the clock jumps to 20:00 on the same day that figure is
        // stale, so the wait ends, the date proves unchanged and the loop computes 14400 seconds
        // instead.
        co_await WaitUntil(
            [this, jumps] { return DailyChallengeTimeManager::Today() != _today || Clock::Jumps() != jumps; },
            (now.Date().AddDays(1) - now).TotalSeconds());
        const DateTime today = DailyChallengeTimeManager::Today();
        // Compared for inequality, so a clock set back to an earlier day is announced as well as a
        // new day.
        if (today == _today) continue;
        _today = today;
        OnDateChanged.Raise();
    }
}

void DailyChallengeController::OnLevelProgress(DateTime date, float progress) {
    _dataController->UpdateProgressForDay(date, progress);
}

// Sends the same CupValues figure that OnLevelStarted reports to analytics as completed days.
void DailyChallengeController::OnMonthProgressChanged(const DailyChallengeMonthDataModel& month, DateTime date) {
    if (!_data.AppStateSender) return;
    _data.AppStateSender->OnMonthProgressChanged(date, CupValues(0, month).CurrentValue);
}

// Subscribed only when there is an AppStateSender, which is why it is read here without a test.
// The data controller hears of the start first, and the completed days are read after that.
void DailyChallengeController::OnLevelStarted(DateTime date, float progress, PlayClickSource source) {
    _dataController->OnLevelStarted(date);
    DailyChallengeAnalytics::DailyChallengeCalendarPlay(
        {.date = date,
         .progress = progress,
         .source = source,
         .userLevel = _data.AppStateSender->UserLevel(),
         .levelId = _data.AppStateSender->LevelId(),
         .completedDays = CupValues(0, _dataController->GetProgressForMonth(date)).CurrentValue});
}

// A retry downloads only while the stored backend response has no content; otherwise the content
// already there is kept.
void DailyChallengeController::OnShowChallengesAwardsRetry() {
    if (_isInitialized && _dataController->BackendDataWrapper().Data().Response.Content.empty()) {
        _resourceManager->DownloadContent();
    }
}

float DailyChallengeController::GetProgressForDay(DateTime date) {
    return _isInitialized ? _dataController->GetProgressForDay(date) : 0;
}

// True while some day from the 1st to today is unfinished: on the 5th, the first five entries are
// looked at and later days are ignored. Needs Initialize to have run, as it reads the data
// controller directly.
bool DailyChallengeController::IsAvailableDaysInCurrentMonth() {
    const DateTime today = DailyChallengeTimeManager::Today();
    const DailyChallengeMonthDataModel& month = _dataController->GetProgressForMonth(today);
    const size_t last = std::min<size_t>(today.Day(), month.Days.size());
    return std::any_of(month.Days.begin(), month.Days.begin() + last,
                       [](float progress) { return !IsCompletedProgress(progress); });
}

// Describes the month the calendar opens on, so the answer changes with OpeningMonthIndex. A
// custom KVR is local whatever the month. No such month, or no file known for it, is an error; a
// known file that is not yet both recorded and on disk is loading. Only presence is tested here,
// not the CRC.
LoadingState DailyChallengeController::GetPackLoadingState() {
    if (_data.Settings->UseCustomKvr) return LoadingState::local;
    const auto& months = _calendarDataController->GetMonthsData();
    const int index = _calendarDataController->OpeningMonthIndex;
    if (index < 0 || index >= static_cast<int>(months.size())) return LoadingState::error;
    const DailyChallengeBackendFileModel* file = _dataController->GetFileByDate(months[index]->MonthDate);
    if (!file) return LoadingState::error;
    return _cacheManager->IsFileAndDataExists(file) ? LoadingState::ready : LoadingState::loading;
}

// Asks for the last requested day again, with the progress stored for it, so the host can continue
// from there.
void DailyChallengeController::RestartLevelFromLoseScreen() {
    if (!_isInitialized || !_data.AppStateSender) return;
    _data.AppStateSender->RequestLevelStart(LastRequestedLevelDate, GetProgressForDay(LastRequestedLevelDate),
                                            PlayClickSource::lose_screen, _data.Settings->UseCustomKvr);
}

// Like the getters after it, gives an empty result before Initialize has finished, so early
// callers need no test of their own.
std::vector<DateTime> DailyChallengeController::GetCompletedMonthsDates() {
    return _isInitialized ? _dataController->GetCompletedMonthsDates() : std::vector<DateTime>();
}

std::map<DateTime, int> DailyChallengeController::GetAllAvailableMonthsDates() {
    return _isInitialized ? _dataController->GetAllMonthProgress() : std::map<DateTime, int>();
}

int DailyChallengeController::GetAvailableDays() {
    return _isInitialized ? _dataController->GetAvailableDays() : 0;
}

void DailyChallengeController::ForceUpdateContentForMonth(DateTime date) {
    if (_isInitialized) _resourceManager->ForceUpdateContentForMonth(date);
}

// Touches only values strictly between 0 and 1: 0.4 becomes 0, while an untouched 0 and a finished
// 1 stay. With nothing to reset, nothing is saved or announced.
void DailyChallengeController::ResetProgressForAllIncompleteDays() {
    if (!_isInitialized) return;
    bool isChanged = false;
    for (auto& [key, month] : _dataController->Data().Months) {
        for (float& day : month.Days) {
            if (day > 0 && day < 1) {
                day = 0;
                isChanged = true;
            }
        }
    }
    if (!isChanged) return;
    _dataController->SaveModuleData();
    // One notice covers all the months changed above, in place of one for each.
    _dataController->OnMigrationCompleted();
}

// Works from its arguments through a provider of its own and uses none of the members, so it does
// not depend on Initialize.
void DailyChallengeController::ClearCacheManagerData(storage::LocalStorage& storage,
                                                     const DailyChallengeSettings& settings) {
    // Joins path and error type, so a failed pack 42 is reported as its path, then
    // "::FileException". A failure outside the loop has no path and starts with the colons.
    const auto report = [](std::string_view path, const std::exception& error) {
        DailyChallengeAnalytics::DailyChallengeError(
            ErrorCode::DeleteFile, fmt::format("{}::{}", path, TypeKey::OfObject(error).Name()), ErrorType::os);
        Log::Warning(fmt::format("[dc] cannot clear the cache: {}", error.what()));
    };
    try {
        DailyChallengeDataProvider provider(settings, storage);
        // Copied before the records are deleted, since the ids of the files to remove are known
        // only from there. With the records gone first, a pack that stays on disk no longer has an
        // entry.
        const DailyChallengeCacheManagerDataModel cache = provider.CacheManagerDataWrapper().Data();
        provider.BackendDataWrapper().Delete();
        provider.CacheManagerDataWrapper().Delete();
        // Each pack on its own: one that cannot go must not keep the rest on disk.
        for (const auto& [id, file] : cache.CachedFiles) {
            const std::string path =
                core::Path::Combine(DailyChallengeDataProvider::CacheResourcesPath(), std::to_string(id));
            try {
                if (core::File::Exists(path)) core::File::Delete(path);
            } catch (const std::exception& error) {
                report(path, error);
            }
        }
    } catch (const std::exception& error) {
        report("", error);
    }
}

// Asking for the orientation the screen has now holds it there, until EnableAutorotation asks for
// rotation again. Neither does anything when the host did not enable autorotation.
void DailyChallengeController::DisableAutorotation() {
    if (_isInitialized && _data.EnabledAutorotation) Screen::RequestOrientation(Screen::Orientation());
}

void DailyChallengeController::EnableAutorotation() {
    if (_isInitialized && _data.EnabledAutorotation) Screen::RequestOrientation(ScreenOrientation::AutoRotation);
}

}  // namespace veltrix::daily_challenge
