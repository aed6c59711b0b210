/*
 * Joins the tournaments module to the game in both directions. The facade owns the module's
 * controller from construction on; at start it builds the adapters, hands them to the controller
 * as plain pointers, and registers the module's deep links, banners and win-screen widget if the
 * module turns out to be on. The module calls out through the adapters, which start levels, change
 * screens, play the click and record a popup request. The game calls in through the facade, the
 * popup slot, the widget provider and the deep link controller, which answer null, false or empty
 * when the module has nothing to give.
 */
#include "app/features/TournamentsFacade.h"

#include "core/container/ProjectContext.h"
#include "core/data/IDataProvider.h"
#include "core/runtime/RoutineManager.h"
#include "engine/text/Font.h"
#include "game_services/features/IAwardsInitializer.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "game_services/utils/ThemeSettingOverride.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "liveops/banners/BannersSystemsLibrary.h"
#include "liveops/banners/IBannersProvider.h"
#include "liveops/events/StringExt.h"
#include "liveops/events/modifiers/ModifierController.h"
#include "liveops/tournaments/TournamentsBannersProvider.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/avatars/TournamentsAvatarPopups.h"
#include "liveops/tournaments/calibration/TournamentsCalibrationScreen.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchLockedPopup.h"
#include "liveops/tournaments/leaderboards/TournamentsChangeNicknamePopup.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"
#include "liveops/tournaments/ui/TournamentsAwardFinishPopups.h"
#include "liveops/tournaments/ui/TournamentsPromoPopups.h"
#include "liveops/tournaments/ui/TournamentsTutorialWindow.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "net/asset_service/ResourcesProvider.h"
#include "net/http/EngineWebRequestProvider.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "platform/helpdesk/QuilZendesk.h"
#include "storage/LocalStorage.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"

namespace veltrix::app {

using core::ProjectContext;
using game_services::GameModeController;
using tournaments::TournamentsRequestedPopupType;

void OverrideTournamentsTheme(themes::ThemeSettings& theme) {
    game_services::OverrideThemeSetting(theme, "Tournaments", "themes/overrides/tournaments.json");
}

// Runs as the default value of `Settings` in TournamentsFeatureConfig, so the engine's fonts are
// looked up when a config is made, not when the facade starts.
tournaments::TournamentsSettings TournamentsGameSettings() {
    tournaments::TournamentsSettings settings;
    settings.MediumEngineFont = engine::Font::Default(engine::FontWeight::Medium);
    settings.DefaultEngineFont = engine::Font::Default(engine::FontWeight::Regular);
    return settings;
}

ui::UiSceneSettingsPtr TournamentsSceneSettings() {
    using namespace tournaments;
    using ui::UiTemplate;
    // None has a tablet layout of its own, so the phone's serve both. A type finds the first template of its own or a
    // derived view, so each base comes before the views derived from it.
    return std::make_shared<ui::UiSceneSettings>(ui::DeviceTemplates{
        .windows = {UiTemplate::Of<TournamentsCalibrationScreenView>(),
                    UiTemplate::Of<TournamentsLeaderboardsScreenView>(),
                    UiTemplate::Of<TournamentsLeaderboardsModalScreenView>()},
        .viewControllers = {
            UiTemplate::Of<TournamentsFinishedWithMedals>(), UiTemplate::Of<TournamentsFinishedWithAvatars>(),
            UiTemplate::Of<TournamentsTutorialPopUpVc>(), UiTemplate::Of<TournamentsPromoPopup>(),
            UiTemplate::Of<TournamentsPromoPopupWithGradient>(), UiTemplate::Of<TournamentsAvatarsPromotionPopup>(),
            UiTemplate::Of<TournamentsChangeNicknamePopupVc>(),
            UiTemplate::Of<TournamentsGradualLaunchLockedPopupVc>()}});
}

// ---- Adapters ----------------------------------------------------------------------------------------------------

std::optional<TournamentsRequestedPopupType> TournamentsPopupSlot::PendingPopupType() const {
    // The flag decides, not the type: `_type` holds CalibrationPassed before the first request and
    // keeps its old value after a cancel, so on its own it says nothing about a waiting popup.
    return _hasPending ? std::optional(_type) : std::nullopt;
}

// The module decides what to show, so the slot's own flag is neither read nor cleared here. It
// falls when CancelRequestToShowPopup runs, which the module reaches through the UI adapter.
// Without a UI controller nothing is shown and the answer is false.
bool TournamentsPopupSlot::TryShowPendingPopup() {
    tournaments::TournamentsUiController* ui = _controller.UiController();
    return ui && ui->TryShowPendingPopUp();
}

bool TournamentsPopupSlot::CurrentTournamentHasAchievements() const {
    const tournaments::TournamentEvent* tournament = _controller.CurrentTournament();
    return tournament && tournament->HasAchievements();
}

// There is one slot and no queue: a second request before the first is shown replaces its type.
// Both fields are set before the callback runs, so a listener that asks for PendingPopupType at
// once already gets the new type. Having no listener is allowed; the request then waits to be
// read.
void TournamentsPopupSlot::RequestToShowPopup(TournamentsRequestedPopupType type) {
    _type = type;
    _hasPending = true;
    if (OnRequestToShowPopup) OnRequestToShowPopup(type);
}

// The pressed button is ignored, so a play request takes the same path whichever screen it comes
// from.
void TournamentsAppStateSender::PlayLevelRequested(Node*) {
    _modes.StartGame(game_data::GameMode::Default, false, "game_start");
}

// Looked up at each call instead of being kept from the start, so the answer follows what the
// container holds at that moment. Unlike the services that OnInitialize requires, this one may be
// absent, and the result is then null.
ui::IWindowsManager* TournamentsUiAdapter::GetWindowsManager() {
    return ProjectContext::TryGetInstance<ui::IWindowsManager>();
}

void TournamentsUiAdapter::OpenStartScreen() {
    _modes.OpenMainScreen();
}

void TournamentsUiAdapter::ReturnToWinScreen(ui::TransitionPtr transition) {
    _modes.ReturnToWinScreen(nullptr, std::move(transition));
}

// Only the click placement has a sound here; a request for another placement passes silently.
void TournamentsSoundsAdapter::SoundRequested(tournaments::TournamnetsSoundPlacement placement) {
    if (placement == tournaments::TournamnetsSoundPlacement::click) _sounds.PlayButtonClick();
}

// Gives one entry or none. With the default priority of 2 and a widget from the module, the result
// is the single entry {2, pair}; a null pair gives an empty list rather than an entry without a
// widget. The accessor is tested first because calling an empty std::function throws, and Dispose
// leaves it empty.
std::vector<game_services::WidgetData> TournamentsWidgetProvider::GetWidgetsData(game_data::GameMode) {
    if (_disposed || !_accessor) return {};
    auto pair = _accessor(static_cast<int32_t>(game_data::GameMode::Default));
    if (!pair) return {};
    return {{_priority, std::move(pair)}};
}

bool TournamentsDeeplinkController::TryOpenDeeplink(const std::string& link) {
    // The module tries the link first, and only a link it opened is reported; a refused one
    // returns false and sends nothing.
    const bool opened = _controller.OpenTournamentsScreenFromDeeplink(link);
    // A link comes from outside and has no bound: whole, a 70,000-character link went into the report. Its first
    // characters say what it was, as for the events' links.
    if (opened) {
        platform::TolvaneAnalytics::Create("tournaments_deeplink_opened")
            .AddParam("link", events::StringExt::Truncate(link, events::StringExt::kDefaultMaxLength, false))
            .Send();
    }
    return opened;
}

// ---- TournamentsFacade -------------------------------------------------------------------------------------------

TournamentsAchievementSource::TournamentsAchievementSource(tournaments::TournamentsController& controller)
    : _controller(&controller) {
    // Only the id is passed on from the finish data. The subscription is keyed by `this`, which is
    // how the destructor finds it again.
    controller.OnTournamentFinished.Subscribe(this, [this](const tournaments::TournamentFinishedInfo& info) {
        OnTournamentFinished.Raise(info.TournamentId);
    });
}

// The handler captures `this`, so it must be gone before the object is, or the next finished
// tournament would call into a destroyed source.
TournamentsAchievementSource::~TournamentsAchievementSource() {
    if (tournaments::TournamentsController* controller = _controller.Get())
        controller->OnTournamentFinished.UnsubscribeAll(this);
}

// The controller is made here, not at the start, so that Module() can return a reference and
// IsEnabled() can ask it at any time. The dependency list names each service that OnInitialize
// takes with Require; a Require added there needs its type added here too.
TournamentsFacade::TournamentsFacade(TournamentsFeatureConfig config)
    : _config(std::move(config)), _controller(std::make_unique<tournaments::TournamentsController>()) {
    DependsOn<GameModeController, storage::LocalStorage, core::IDataProvider, platform::IQuilAbController,
              net::ResourcesProvider, game_services::IAwardsInitializer, platform::IQuilAppController,
              platform::IConfigController, platform::QuilZendesk, game_services::SoundManager,
              game_services::DeeplinkHandler, banners::BannersProvidersRegistry, banners::BannersSystemsLibrary,
              game_services::IEventsCoreFacade, game_services::WinScreenWidgetsProvidersRegistry,
              game_services::ConfigurableSceneSettingsController>();
}

// Defined here because the header only forward-declares IWebRequestProvider, and destroying the
// unique_ptr to it needs the full type.
TournamentsFacade::~TournamentsFacade() = default;

bool TournamentsFacade::IsEnabled() const {
    return _controller->IsEnabled();
}

// The adapter is null until OnInitialize has run, so callers get null both before the start and
// while the module is off. The slot is a member of the adapter and stays owned by the facade.
game_services::TournamentsScreenPopupProvider* TournamentsFacade::PopUpProvider() const {
    return _uiAdapter && IsEnabled() ? &_uiAdapter->Slot : nullptr;
}

// A level won before the start is dropped, since the sender does not exist yet. The module's
// switch is not consulted: the sender is built even when the module is off.
void TournamentsFacade::OnLevelCompleted(int32_t score) {
    if (_appStateSender) _appStateSender->OnLevelCompleted.Raise(score);
}

bool TournamentsFacade::HasActiveAndVisibleTournament() const {
    const auto* events = _controller->EventController();
    return events && events->HasActiveAndVisibleTournament();
}

void TournamentsFacade::OnInitialize() {
    auto& modes = ProjectContext::Require<GameModeController>();
    // The events' always-inactive gradual launch and their income modifiers serve the tournaments too.
    const auto& events = ProjectContext::Require<game_services::IEventsCoreFacade>();
    // The adapters come before Initialize because it receives their raw pointers; the facade's
    // members keep them alive. The UI adapter takes the controller before it is initialized, which
    // works because the slot only stores the reference.
    _appStateSender = std::make_unique<TournamentsAppStateSender>(modes);
    _uiAdapter = std::make_unique<TournamentsUiAdapter>(modes, *_controller);
    _soundsAdapter = std::make_unique<TournamentsSoundsAdapter>(ProjectContext::Require<game_services::SoundManager>());
    _requests = std::make_unique<net::EngineWebRequestProvider>(core::RoutineManager::Instance(), true);
    // The gradual and modifier controllers are plain pointers into the events facade, which keeps
    // owning them. That facade must therefore be started first, hence its place in the DependsOn
    // list.
    _controller->Initialize(
        tournaments::TournamentsInitializationData(
            {.appStateSender = _appStateSender.get(),
             .uiAdapter = _uiAdapter.get(),
             .soundsAdapter = _soundsAdapter.get(),
             .dataProvider = &ProjectContext::Require<core::IDataProvider>(),
             .localStorage = &ProjectContext::Require<storage::LocalStorage>(),
             .requestsProvider = _requests.get(),
             .enabledAutorotation = false,
             .abController = &ProjectContext::Require<platform::IQuilAbController>(),
             .resourcesProvider = &ProjectContext::Require<net::ResourcesProvider>(),
             .awardsManager = ProjectContext::Require<game_services::IAwardsInitializer>().AwardsManager(),
             .appController = &ProjectContext::Require<platform::IQuilAppController>(),
             .configController = &ProjectContext::Require<platform::IConfigController>(),
             .zendesk = &ProjectContext::Require<platform::QuilZendesk>(),
             .widgetSetup = _config.WidgetSetupData.ToSetup(),
             .gradualController = events.GradualController(),
             .modifierController = events.ModifierController(),
             .bannerType = _config.BannerType,
             .promoPopupShowMode = tournaments::TournamentPromoPopupShowMode::Disabled}),
        _config.Settings);
    // Switched off, the module builds none of its parts, so there is nothing to register: the game then meets the
    // tournaments as it meets the dummy facade.
    if (_controller->IsEnabled()) {
        // The leaderboards, calibration and nickname windows reach the module through its UI controller.
        tournaments::ITournamentsScreensHost::Set(_controller->UiController());
        ProjectContext::Require<game_services::DeeplinkHandler>().AddFeature(
            std::make_shared<TournamentsDeeplinkController>(*_controller));
        // The banners provider is a part the module builds only when it is on, so this dereference
        // has to stay inside the branch.
        ProjectContext::Require<banners::BannersProvidersRegistry>().Add(*_controller->BannersProvider());
        ProjectContext::Require<banners::BannersSystemsLibrary>().Add(core::QuilId(tournaments::constants::kSystemId),
                                                                      banners::UiSystem::Tournaments);
        ProjectContext::Require<game_services::WinScreenWidgetsProvidersRegistry>().Register(
            std::make_shared<TournamentsWidgetProvider>(_config.WidgetPriority,
                                                        [controller = _controller.get()](int32_t gameMode) {
                                                            // The lambda holds a plain pointer and does not keep
                                                            // the controller alive; disposing of the widget
                                                            // provider drops the lambda. The mode that arrives
                                                            // here is the Default one, as the provider replaces
                                                            // the mode that was won.
                                                            return controller->GetWinScreenWidget(gameMode);
                                                        }));
    }
    // Stands outside the branch above, so the windows are registered for both scenes even when the
    // module is off. A config with null scene settings skips the step.
    if (_config.SceneSettings) {
        ProjectContext::Require<game_services::ConfigurableSceneSettingsController>().RegisterSceneSettingsProvider(
            std::make_shared<game_services::DefaultSceneSettingsProvider>(
                std::vector{game_services::ProjectScenes::Game, game_services::ProjectScenes::Menu},
                _config.SceneSettings));
    }
    // Reached with the module on or off: the facade counts as started either way, and IsEnabled()
    // tells the two apart.
    SetInitialized();
}

}  // namespace veltrix::app
