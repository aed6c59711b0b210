/*
 * Starts the tournaments module when its config switch is on, then relays events between the game
 * and the module's parts. `Initialize` stores the services and settings, runs the saved-data
 * migrations, stamps the module version, creates the parts and only then initializes them; each
 * stage relies on the one before. A finished level enters through the game's state sender, has its
 * score adjusted for the current tournament and leaves through `LevelCompleted`. While the switch
 * is off the parts stay null, so calls that need one check first and return null, false or
 * nothing.
 */
#include "liveops/tournaments/TournamentsController.h"

#include "engine/assets/BundleTemplate.h"
#include "liveops/awards/models/LegacyModels.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsAwards.h"
#include "liveops/tournaments/TournamentsBannersProvider.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/avatars/TournamentsAvatars.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "liveops/tournaments/banner/TournamentUiBannerView.h"
#include "liveops/tournaments/data/SavedResultsProviders.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/leaderboards/PlayerEntryFontsProvider.h"
#include "liveops/tournaments/migrations/TournamentsMigrations.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "liveops/tournaments/ui/TournamentsUiWidgetsProvider.h"

namespace veltrix::tournaments {

TournamentsController::TournamentsController() {
    sInstance = this;
}

// The check matters when two controllers overlap: if A is built and then B, destroying A leaves B
// as the instance. Destroying B leaves null, and A does not come back.
TournamentsController::~TournamentsController() {
    if (sInstance == this) sInstance = nullptr;
}

// After a successful start a further call returns at once. A call refused by the switch stores
// nothing, so a later call is judged afresh. The switch is read from the arguments, before they
// are moved into the members.
void TournamentsController::Initialize(TournamentsInitializationData data, TournamentsSettings settings) {
    if (_isEnabled) return;
    if (!settings.GetTournamentsEnabled(data.ConfigController)) return;
    // Built in place because the struct holds references and so cannot be assigned. Both this and
    // `_settings` must be set before the parts are created, as `CreateControllers` reads them.
    _data.emplace(std::move(data));
    _settings = std::move(settings);
    _isEnabled = true;
    // The saved version still tells the fixes where the data comes from.
    try {
        // The common data is opened only after this move into local storage, and the two later
        // commands take it as an argument, so the four statements cannot be reordered.
        TournamentsMigrateToLocalStorageCommand(_data->DataProvider, _data->LocalStorage).Execute();
        _commonData = CommonPersistentDataWrapper::Create(_data->LocalStorage);
        TournamentsMigrateTo21Command(_data->LocalStorage, *_commonData, std::string(constants::kVersion)).Execute();
        TournamentsMigrateTo28Command(_data->LocalStorage, *_commonData, std::string(constants::kVersion)).Execute();
    } catch (const std::exception& error) {
        // Old data never stops a start: what moved stays, and the move is not tried again at the next one.
        TournamentsAnalytics::GameHandledException("tournaments_migration", ExceptionReason::invalid_value,
                                                   "TournamentsMigrations", error.what());
        const auto migration = TournamentsMigrationDataWrapper::Create(_data->LocalStorage);
        migration->Data().IsDataMigratedToLocalStorage = true;
        migration->Write();
    }
    // Still null if the exception came before the wrapper was created inside the try block; an
    // exception from a later command leaves the wrapper in place and it is kept.
    if (!_commonData) _commonData = CommonPersistentDataWrapper::Create(_data->LocalStorage);
    // Overwrites the version that the migrations above were given, so it has to stay behind them.
    _commonData->Data().ModuleVersion = std::string(constants::kVersion);
    _commonData->Write();
    CreateControllers();
    InitializeControllers();
}

// Parts are handed references to parts created earlier: the time stamps go to the extra scores,
// the saved games and the backend, for example. Moving a line up past one it dereferences would
// dereference a null pointer.
void TournamentsController::CreateControllers() {
    const TournamentsInitializationData& data = *_data;
    _appInfoProvider =
        std::make_unique<AppInfoProvider>(data.AppController, data.AbController, data.ConfigController, _settings);
    // The extra-scores answer is taken once here, from the stored settings and data, and is not
    // refreshed later.
    _modifiersApplier = std::make_unique<TournamentsModifiersApplier>(data.ModifierController, CanCountExtraScores());
    // The game's event brings the raw score. Code that wants the modified score listens to
    // `LevelCompleted` instead.
    data.AppStateSender.OnLevelCompleted.Subscribe(this, &TournamentsController::OnLevelCompleted);
    _statsEventsController = std::make_unique<TournamentsStatsEventsController>();
    _timeStampController = std::make_unique<TimeStampController>();
    _fontsProvider = std::make_unique<PlayerEntryFontsProvider>(*_appInfoProvider);
    _maintenanceController = std::make_unique<TournamentsMaintenanceController>(*_commonData);
    _extraScoresProvider = std::make_unique<SavedExtraScoresProvider>(data.LocalStorage, *_timeStampController);
    _uiWidgetsProvider = std::make_unique<TournamentsUiWidgetsProvider>(*this, data, *_extraScoresProvider);
    _uiController = std::make_unique<TournamentsUiController>(*this, data, *_maintenanceController);
    // A null source is allowed and gives the built-in template view.
    _uiController->BannerViewFactory = [](const engine::BundleTemplate* source) {
        return source ? TournamentUiBannerView::FromBundle(*source) : TournamentUiBannerView::Template();
    };
    _awardsController = std::make_unique<TournamentsAwardsController>(*this, data);
    _deepLinkController = std::make_unique<TournamentsDeepLinkController>(*this, data);
    _bannersProvider = std::make_unique<TournamentsBannersProvider>(*this, data);
    _localizationController = std::make_unique<TournamentsLocalizationController>(*this, data);
    _savedGamesProvider =
        std::make_unique<SavedGamesProvider>(data.LocalStorage, *_timeStampController, *_maintenanceController);
    _backendController = std::make_unique<TournamentsBackendController>(
        TournamentsBackendServices{data.LocalStorage, data.RequestsProvider, data.AppStateSender, data.AppController,
                                   *_appInfoProvider, *_timeStampController},
        *_commonData, *_maintenanceController, *_savedGamesProvider, *_extraScoresProvider);
    // First on every level: the result is stored and sent before the tournament applies it to its boards.
    LevelCompleted.Subscribe(_backendController.get(), &TournamentsBackendController::OnLevelCompleted);
    // Created only after the backend has subscribed; moving it up could let a listener of its own
    // get ahead of the backend.
    _eventController = std::make_unique<TournamentsEventController>(*this, data);
    _avatarController = std::make_unique<TournamentsAvatarController>(*this, data.PlayerAvatarController);
    _themesController = std::make_unique<TournamentsThemesController>();
    // The nickname switch is read once and passed as a value, unlike the rank-on-banner switch,
    // which is read on every call.
    _nicknameProvider = std::make_unique<TournamentsNicknameProvider>(
        *this, data, *_commonData, _settings.GetTournamentsNicknameChangeEnabled(data.ConfigController));
}

// Runs once all parts exist, because the callbacks wired here reach other parts. The lambdas only
// forward what a part reports to this controller's public events, so outside listeners need not
// know the part.
void TournamentsController::InitializeControllers() {
    _statsEventsController->Initialize(
        {this, [this](const std::string& id) { OnBecameTournamentParticipant.Raise(id); }},
        {this, [this](const TournamentFinishedInfo& info) { OnTournamentFinished.Raise(info); }});
    _awardsController->Initialize({this, [this](const awards::AwardEvent& award) { ApplyReward.Raise(award); }});
    // Both handlers use the banners provider, which `CreateControllers` has already made. They are
    // in place before the backend is initialized.
    _eventController->Initialize({this, &TournamentsController::OnTournamentUpdated},
                                 {this, &TournamentsController::OnUserChanged});
    _backendController->Initialize();
    _avatarController->Initialize();
    _themesController->Initialize();
}

// Also null during `CreateControllers` until the event controller is made.
TournamentEvent* TournamentsController::CurrentTournament() const {
    return _eventController ? _eventController->CurrentTournament() : nullptr;
}

// Without stored data only `UseStars` decides; with it, a modifier controller is enough even when
// stars are off.
bool TournamentsController::CanCountExtraScores() const {
    return _settings.UseStars || (_data && _data->ModifierController);
}

bool TournamentsController::GetIsRankOnBannerEnabled() const {
    return _data && _settings.GetIsRankOnBannerEnabled(_data->ConfigController);
}

bool TournamentsController::OpenTournamentsScreenFromDeeplink(const std::string& link) {
    return _deepLinkController && _deepLinkController->OpenTournamentsScreenFromDeeplink(link);
}

// While the module is off `onClose` is not called, so a caller that continues from it must look at
// the result.
bool TournamentsController::TryShowPendingPopUp(Action onClose) {
    return _uiController && _uiController->TryShowPendingPopUp(std::move(onClose));
}

std::shared_ptr<widgets::QuilWidgetDataPair> TournamentsController::GetWinScreenWidget(int32_t gameMode) {
    return _isEnabled ? _uiController->GetWinScreenWidget(gameMode) : nullptr;
}

std::shared_ptr<widgets::QuilWalletDataPair> TournamentsController::GetWallet() {
    return _isEnabled ? _uiController->GetWallet() : nullptr;
}

void TournamentsController::MigrateToTournamentsModule(const TournamentsMigrationData* data,
                                                       storage::LocalStorage& storage) {
    MigrateToTournamentModuleCommand::Execute(data, storage);
}

std::optional<TournamentsEventProgressData> TournamentsController::GetProgressDataFromLegacy(
    const std::string& tournamentId) const {
    return _data ? TournamentsLegacyProgressDataExtractor::Extract(_data->LegacyProgressGetter, tournamentId)
                 : std::nullopt;
}

// With no event controller the value is dropped, not kept for a later start.
void TournamentsController::IsBannerActive(bool isActive) {
    if (_eventController) _eventController->IsBannerActive = isActive;
}

// Without a current tournament the score passes unchanged: 120 comes in and 120 is raised. With
// one, the applier gets the score and that tournament's id, and its result is raised instead.
void TournamentsController::OnLevelCompleted(int32_t score) {
    int32_t applied = score;
    if (const TournamentEvent* tournament = CurrentTournament()) {
        applied = _modifiersApplier->ApplyScore(score, tournament->QuilId);
    }
    LevelCompleted.Raise(applied);
}

// The banner is requested before the event is raised, so listeners run after the request has been
// made.
void TournamentsController::OnTournamentUpdated() {
    _bannersProvider->RequestBannerShow();
    TournamentUpdated.Raise();
}

// Mirrors the update handler: the hide request goes out first, and no particular value is named in
// it.
void TournamentsController::OnUserChanged() {
    _bannersProvider->RequestBannerHide(std::nullopt);
    UserChanged.Raise();
}

}  // namespace veltrix::tournaments
