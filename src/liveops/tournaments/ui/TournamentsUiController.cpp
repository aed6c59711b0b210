/*
 * Decides which tournament screen, popup, banner or widget the player gets, and opens it through
 * the game's windows manager. A click goes from the banner, a widget or a deeplink into a flow
 * that looks at the tournament's state, calibration, leaderboards and maintenance; where local
 * data is not enough, the loading screen asks the server and the flow runs once more on the
 * answer. Popups go through handlers kept by type, either at once or as a single pending request
 * that the game picks up later. The flag for an open tournament screen bars a second one until
 * `CloseTournamentsScreen` clears it. Shown banners and tutorials are remembered in local storage.
 */
#include "liveops/tournaments/ui/TournamentsUiController.h"

#include "core/app/ApplicationUtils.h"
#include "core/extensions/ComponentExt.h"
#include "core/runtime/RoutineManager.h"
#include "core/screen/ScreenUtils.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/base/Enum.h"
#include "engine/scene/Screen.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsAwards.h"
#include "liveops/tournaments/avatars/TournamentsAvatarPopups.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchLockedPopup.h"
#include "liveops/tournaments/leaderboards/TournamentsChangeNicknamePopup.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsAwardFinishPopups.h"
#include "liveops/tournaments/ui/TournamentsFinishPopUpViews.h"
#include "liveops/tournaments/ui/TournamentsPopUpHandlers.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsPromoPopups.h"
#include "liveops/tournaments/ui/TournamentsTutorialWindow.h"
#include "liveops/tournaments/ui/TournamentsUiPopupWrappers.h"
#include "liveops/tournaments/ui/TournamentsUiWidgetsProvider.h"
#include "platform/app/IQuilAppController.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"
#include "ui/kit/loading/QuilLoadingScreenController.h"

namespace veltrix::tournaments {

// ---- The loading screen ------------------------------------------------------------------------------------------

/// One showing of the loading screen, which asks the server before a tournament screen opens. The event controller
/// hears the answer only after it, so that the screen can leave first when the tournament has ended.
class TournamentsUiController::LoadingScreenRequest final : public Object {
public:
    LoadingScreenRequest(TournamentsUiController& owner, std::string from, bool returnToWinScreen)
        : _owner(owner), _from(std::move(from)), _returnToWinScreen(returnToWinScreen) {}

    // Binds the screen's events to this object, so the request has to live as long as the screen
    // may call it; the owner keeps it in `_loading`. The back button goes through `Leave` alone,
    // as the screen's own back call is switched off.
    kit::QuilLoadingScreenData Data() {
        return {.onBackButtonClick = {this, &LoadingScreenRequest::Leave},
                .onClose = {this, &LoadingScreenRequest::OnClose},
                .onSubscribe = {this, &LoadingScreenRequest::OnSubscribe},
                .screenId = "quil_loading_screen",
                .needBackInvokeOnBackButtonClick = false};
    }

private:
    // Takes the event controller off the backend and sends the request one frame later. The guard
    // makes a repeated call harmless: without it a second request would be scheduled and the
    // handle of the first one lost, so that `OnClose` could no longer stop it.
    void OnSubscribe() {
        if (_subscribed) return;
        _subscribed = true;
        _owner.Controller.EventController()->SubscribeBackend(false);
        _delayed = core::DelayFrames(core::RoutineManager::Instance(), {this, &LoadingScreenRequest::Send}, 1);
    }

    void Send() {
        // The delay has run out, so its handle is dropped and `OnClose` has nothing left to stop.
        _delayed = {};
        // The callback hears every outcome, also when nothing could be sent.
        _owner.Controller.BackendController()->RequestTournamentInfo(RequestReason::click,
                                                                     {this, &LoadingScreenRequest::OnAnswer});
    }

    void OnAnswer(bool success) {
        // A screen the player has left already does not act on the answer; the event controller heard it itself.
        if (_closed) return;
        // From here the screen closes because of the answer and not because of the player, so
        // `OnClose` must stay silent.
        _needsClickSound = false;
        TournamentsBackendController& backend = *_owner.Controller.BackendController();
        if (!success) {
            OnFailed();
            return;
        }
        // Held as a local value, because the response is still needed after the screen has been
        // left and the event controller has begun to work on it.
        const TournamentsResponseData response = backend.ManagerData().SingleResponse();
        // The event controller listens again before it is handed this response below, so later
        // answers of the backend reach it in the usual way.
        Reattach();
        TournamentsUiController& owner = _owner;
        TournamentsEventController& events = *owner.Controller.EventController();
        // Copies of the members, since the calls below close this screen and run other code, and a
        // new `OpenLoadingScreen` would replace `_loading` and destroy this request. Nothing after
        // these two lines reads a member; keep it so when adding steps.
        const std::string from = _from;
        const bool returnToWinScreen = _returnToWinScreen;
        if (response.TournamentResult()) {
            // Leave first: the finish popups that the answer brings go over the previous screen.
            owner.ReturnToPreviousScreen(returnToWinScreen);
            events.OnResponseUpdated(response);
            return;
        }
        events.OnResponseUpdated(response);
        owner.OnLoadingAnswered(from, returnToWinScreen);
    }

    // Shows the maintenance popup if the maintenance controller asks for one, otherwise the
    // general alert, and leaves the loading screen when that popup closes. Without a current
    // tournament `maintenance` is false and `ShowPopUp_Internal` returns false, so the player
    // leaves at once.
    void OnFailed() {
        Reattach();
        TournamentEvent* tournament = _owner.Controller.CurrentTournament();
        const bool maintenance = tournament && _owner._maintenanceController.ShouldShowPopupFromMainScreen(*tournament);
        // The action is bound to the owner and captures no `this`: the popup may close after this
        // request has been replaced, while the owner is still there.
        TournamentsUiController* owner = &_owner;
        const bool returnToWinScreen = _returnToWinScreen;
        const Action leave{owner, [owner, returnToWinScreen] { owner->ReturnToPreviousScreen(returnToWinScreen); }};
        // Without its popup the player would be left on the loading screen with nothing to leave it by.
        if (!owner->ShowPopUp_Internal(maintenance ? PopUpType::Maintenance : PopUpType::SmthWrong, leave)) leave();
    }

    void Leave() { _owner.ReturnToPreviousScreen(_returnToWinScreen); }

    // Runs however the screen goes away. `_closed` is set first, so an answer that comes later is
    // ignored; stopping the delay means that a screen closed within its first frame sends no
    // request at all. The click sounds if the player left before an answer came.
    void OnClose() {
        _closed = true;
        _delayed.Stop();
        _delayed = {};
        if (_needsClickSound) _owner.Data.SoundsAdapter.SoundRequested(TournamnetsSoundPlacement::click);
        _needsClickSound = false;
        Reattach();
    }

    // Gives the backend's answers back to the event controller, once for each detaching.
    // `OnAnswer`, `OnFailed` and `OnClose` may all reach it in one showing: after a failure, for
    // example, `OnFailed` reattaches and the later `OnClose` finds `_subscribed` false and does
    // nothing.
    void Reattach() {
        if (!std::exchange(_subscribed, false)) return;
        _owner.Controller.EventController()->SubscribeBackend(true);
    }

    TournamentsUiController& _owner;
    std::string _from;
    bool _returnToWinScreen;
    RoutineHandle _delayed;
    // True until an answer arrives or the screen closes; it tells a player's own leaving from a
    // closing that the answer caused.
    bool _needsClickSound = true;
    // True while the event controller is detached for this request, from `OnSubscribe` to
    // `Reattach`.
    bool _subscribed = false;
    // Not reset anywhere: a request serves one showing, and `OpenLoadingScreen` makes a new one
    // for the next.
    bool _closed = false;
};

// ---- TournamentsUiController -------------------------------------------------------------------------------------

TournamentsUiController::TournamentsUiController(TournamentsController& controller,
                                                 const TournamentsInitializationData& data,
                                                 TournamentsMaintenanceController& maintenance)
    : TournamentsSubControllerBase(controller, data), _maintenanceController(maintenance) {
    using Alert = AlertPopUpHandler::Kind;
    // One handler for each type that `ShowPopUp_Internal` can show; a type without an entry makes
    // it return false. `SmthWrong` and `NoEvent` have handlers of their own but show the same kind
    // of alert.
    _popUpTypeHandlers[PopUpType::EventEnded] = std::make_unique<EventFinishedPopUpHandler>(controller);
    _popUpTypeHandlers[PopUpType::Promo] = std::make_unique<PromoPopUpHandler>(controller);
    _popUpTypeHandlers[PopUpType::CalibrationPassed] = std::make_unique<CalibrationFinishedPopUpHandler>(controller);
    _popUpTypeHandlers[PopUpType::Maintenance] = std::make_unique<MaintenancePopupHandler>(controller, maintenance);
    _popUpTypeHandlers[PopUpType::NoInternet] = std::make_unique<AlertPopUpHandler>(controller, Alert::NoInternet);
    _popUpTypeHandlers[PopUpType::LeaderboardUpdateFail] =
        std::make_unique<AlertPopUpHandler>(controller, Alert::LeaderboardUpdateFail);
    _popUpTypeHandlers[PopUpType::SmthWrong] = std::make_unique<AlertPopUpHandler>(controller, Alert::SmthWrong);
    _popUpTypeHandlers[PopUpType::NoEvent] = std::make_unique<AlertPopUpHandler>(controller, Alert::SmthWrong);
    _popUpTypeHandlers[PopUpType::GradualLaunchLocked] = std::make_unique<GradualLockedPopUpHandler>(controller);
    _uiDataWrapper = TournamentsUiDataWrapper::Create(data.LocalStorage);
    // The subscription holds a pointer to this object, which is why the destructor has to remove
    // it.
    data.AppController.SessionStateChanged.Subscribe(this, &TournamentsUiController::OnSessionStateChanged);
}

TournamentsUiController::~TournamentsUiController() {
    // The shared host is cleared if it is still this controller; another one that has taken the
    // place in the meantime stays registered.
    if (&ITournamentsScreensHost::Get() == this) ITournamentsScreensHost::Set(nullptr);
    Data.AppController.SessionStateChanged.UnsubscribeAll(this);
}

// Has a side effect: it makes sure that the current bundle's window templates are known before
// anything opens. Code that just looks at or closes windows asks `Data.UiAdapter` directly
// instead. Returns null while the game has no windows, which callers have to check.
ui::IWindowsManager* TournamentsUiController::WindowsManager() {
    ui::IWindowsManager* windows = Data.UiAdapter.GetWindowsManager();
    // The manager takes each settings once and passes over a null one; the game's own templates, added first, lead.
    if (windows) windows->AddUiSceneSettings(BundleSceneSettings());
    return windows;
}

namespace {

template <class T>
void AddBundleWindow(std::vector<ui::UiTemplate>& into, engine::Bundle& bundle,
                     const std::map<std::string, std::string>& paths, const std::string& name) {
    // A name that the settings lack, an empty path and a template that does not load all end the
    // same way: nothing is added, and the window is left to whatever other templates the manager
    // knows.
    const auto path = paths.find(name);
    if (path == paths.end() || path->second.empty()) return;
    if (auto source = bundle.LoadTemplate(path->second))
        into.push_back(ui::UiTemplate::FromBundle<T>(std::move(source)));
}

/// The tournament windows that the bundle gives a look of its own, named by their type. A type takes the first
/// template of its own or a derived type, so each base comes before the views derived from it.
ui::DeviceTemplates BundleWindows(engine::Bundle& bundle, const std::map<std::string, std::string>& paths) {
    ui::DeviceTemplates templates;
    std::vector<ui::UiTemplate>& windows = templates.windows;
    // The strings are keys into the bundle's own path maps, so they have to stay as the bundles
    // spell them even if a class here is renamed. A mismatch raises no error; the bundle's look is
    // just not used.
    AddBundleWindow<TournamentsCalibrationScreenView>(windows, bundle, paths, "TournamentsCalibrationScreenView");
    AddBundleWindow<TournamentsLeaderboardsScreenView>(windows, bundle, paths, "TournamentsLeaderboardsScreenView");
    AddBundleWindow<TournamentsLeaderboardsModalScreenView>(windows, bundle, paths,
                                                            "TournamentsLeaderboardsModalScreenView");
    std::vector<ui::UiTemplate>& controllers = templates.viewControllers;
    AddBundleWindow<TournamentsFinishedWithMedals>(controllers, bundle, paths, "TournamentsFinishedWithMedals");
    AddBundleWindow<TournamentsFinishedWithAvatars>(controllers, bundle, paths, "TournamentsFinishedWithAvatars");
    AddBundleWindow<TournamentsTutorialPopUpVc>(controllers, bundle, paths, "TournamentsTutorialPopUpVc");
    AddBundleWindow<TournamentsPromoPopup>(controllers, bundle, paths, "TournamentsPromoPopup");
    AddBundleWindow<TournamentsPromoPopupWithGradient>(controllers, bundle, paths, "TournamentsPromoPopupWithGradient");
    AddBundleWindow<TournamentsAvatarsPromotionPopup>(controllers, bundle, paths, "TournamentsAvatarsPromotionPopup");
    AddBundleWindow<TournamentsChangeNicknamePopupVc>(controllers, bundle, paths, "TournamentsChangeNicknamePopupVc");
    AddBundleWindow<TournamentsGradualLaunchLockedPopupVc>(controllers, bundle, paths,
                                                           "TournamentsGradualLaunchLockedPopupVc");
    AddBundleWindow<TournamentsNextTimePopUpVc>(controllers, bundle, paths, "TournamentsNextTimePopUpVc");
    AddBundleWindow<TournamentsCalibrationFinishedPopUpVc>(controllers, bundle, paths,
                                                           "TournamentsCalibrationFinishedPopUpVc");
    return templates;
}

}  // namespace

const ui::UiSceneSettingsPtr& TournamentsUiController::BundleSceneSettings() {
    // Builds the settings once for each bundle and gives back the same pointer until the bundle
    // data changes. The result is null when there is no bundle data, no screen settings in it or
    // no bundle to open.
    TournamentsResourceLoader& loader = Controller.EventController()->ResourcesLoader();
    const std::shared_ptr<TournamentsBundleData>& data = loader.BundleDataController().CurrentBundleData();
    // Compares with the data the templates came from. The same live data returns the cached
    // settings, even if they are null. If both sides are null, either there never was a bundle and
    // nothing is cached, which also returns, or the old data has expired while its `_bundleScenes`
    // remain, and then the code goes on to remove them. The weak pointer keeps new data at a
    // reused address from passing for the old.
    if (data == _bundleScenesSource.lock() && (data || !_bundleScenes)) return _bundleScenes;
    // Another bundle: the windows made from the last one's templates go with it.
    if (ui::IWindowsManager* windows = Data.UiAdapter.GetWindowsManager(); windows && _bundleScenes) {
        windows->RemoveSceneSettings(_bundleScenes);
    }
    _bundleScenes = nullptr;
    // Noted before the checks below, so that a bundle which yields no windows is remembered too
    // and is not opened again on every call.
    _bundleScenesSource = data;
    const std::shared_ptr<engine::Bundle>& bundle = loader.OpenBundle();
    if (!data || !data->Settings.UiScreenSettings || !bundle) return _bundleScenes;
    const TournamentsUiScreenSettings& screens = *data->Settings.UiScreenSettings;
    _bundleScenes = std::make_shared<ui::UiSceneSettings>(BundleWindows(*bundle, screens.Phone),
                                                          BundleWindows(*bundle, screens.Tablet));
    return _bundleScenes;
}

// The id of the window on top, or an empty string without windows. It serves as the "from" of the
// openings and for the comparisons with popup ids below.
std::string TournamentsUiController::TopScreenId() const {
    ui::IWindowsManager* windows = Data.UiAdapter.GetWindowsManager();
    const ui::IWindowController* top = windows ? windows->GetTop() : nullptr;
    return top ? top->ScreenId() : std::string();
}

// True also promises callers that a current tournament exists: the widget, wallet and deeplink
// methods use the pointer without a check of their own right after it. Keep that null check if the
// conditions change.
bool TournamentsUiController::CanShowUi() const {
    const TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament || tournament->Silent) return false;
    if (!Controller.EventController()->ResourcesLoader().BundleDataController().CurrentBundleData()) return false;
    return CanShowUiGradual();
}

bool TournamentsUiController::CanShowUiGradual() const {
    const TournamentEvent* tournament = Controller.CurrentTournament();
    // Any one of these reasons is enough. A banner that has been shown once stays allowed, since
    // its flag is stored, and a bundle without a gradual popup has nothing to show for a locked
    // state, so the usual interface is used.
    if (tournament && tournament->Data->Progress().HasFlag(TournamentFlags::GradualConditionsPassed)) return true;
    if (Controller.EventController()->GradualLaunchController().IsBannerCanShow()) return true;
    if (IsBannerShown()) return true;
    return !Controller.EventController()->ResourcesLoader().BundleDataController().HasGradualPopup();
}

bool TournamentsUiController::IsBannerShown() const {
    return _uiDataWrapper->Data().IsBannerShown;
}

bool TournamentsUiController::CanShowCalibrationPassedPopup(TournamentEvent* tournament) {
    return CalibrationFinishedPopUpShowConditions::CanShowPopup(tournament);
}

bool TournamentsUiController::IsTutorialPopUpShown() {
    return _uiDataWrapper->Data().IsTutorialShown;
}

bool TournamentsUiController::CanOpenLeaderboardFromDeeplink() const {
    // Stricter than `CanShowUi`: both the stored flag and the present banner condition must hold.
    // `CanShowUi` has to come first because it guards the pointer. The last condition turns away a
    // calibrated player without leaderboards, whom `ActiveFlow` would send to the loading screen;
    // one who is not calibrated yet passes.
    const TournamentEvent* tournament = Controller.CurrentTournament();
    return CanShowUi() && tournament->Data->Progress().HasFlag(TournamentFlags::GradualConditionsPassed) &&
           Controller.EventController()->GradualLaunchController().IsBannerCanShow() &&
           (!tournament->IsCalibrated() || tournament->HasLeaderboards());
}

bool TournamentsUiController::IsPopupOpenedOnLeaderboard() const {
    // These ids have to match what the popups return from `ScreenId()`, as the tutorial does with
    // "tournaments_tutorial_popup". `ProceedEventFinish` relies on the list to know which popups
    // it may close to get back to the leaderboards; a popup missing here makes the finish wait.
    const std::string top = TopScreenId();
    return top == "tournaments_maintenance_popup" || top == "tournaments_tutorial_popup" ||
           top == "tournaments_change_nickname_popup" || top == "tournaments_avatars_promotion_pop_up";
}

bool TournamentsUiController::IsShowingPromotionPopup() const {
    return TopScreenId() == "tournaments_avatars_promotion_pop_up";
}

bool TournamentsUiController::CanShowPromotionPopup(LeaderboardType type) {
    TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament) return false;
    // One showing for each of the two leaderboards, tracked by separate flags that
    // `ShowPromotionPopup` sets. Other types have no promotion.
    switch (type) {
        case LeaderboardType::max_score: return !tournament->Data->IsPromotionShownMax();
        case LeaderboardType::total_score: return !tournament->Data->IsPromotionShownTotal();
        default: return false;
    }
}

SpecialIconType TournamentsUiController::GetSpecialIconSprite(std::shared_ptr<engine::Sprite>& sprite,
                                                              bool withBorder) const {
    // The star comes first, if the settings use stars and its sprite is there; a missing star
    // sprite falls through to the cup, which needs a modifier controller. The returned type and
    // `sprite` always agree, and `None` goes with null, so an old sprite of the caller's does not
    // survive. `withBorder` matters for the star alone.
    const TournamentsResourceLoader& loader = Controller.EventController()->ResourcesLoader();
    if (Controller.Settings().UseStars) {
        if ((sprite = loader.GetSpecialSpriteStar(withBorder))) return SpecialIconType::Star;
    }
    if (Data.ModifierController && (sprite = loader.GetSpecialSpriteCup())) return SpecialIconType::Cup;
    sprite = nullptr;
    return SpecialIconType::None;
}

// ---- Win-screen widget and wallet ----------------------------------------------------------------------------------

std::shared_ptr<widgets::QuilWidgetDataPair> TournamentsUiController::GetWinScreenWidget(int32_t gameMode) {
    TournamentEvent* tournament = Controller.CurrentTournament();
    // `CanShowUi` is evaluated first, as it rules out the null tournament that the next condition
    // would read.
    if (!CanShowUi() || tournament->State != TournamentState::Active || !Data.WidgetSetup) return nullptr;
    const bool hasProgress =
        tournament->GetCalibratedScore() > 0 || tournament->GetCalibrationScoreForOneLeaderboard() != 0;
    const TournamentsEventProgressData& progress = tournament->Data->Progress();
    const bool showLocked = Controller.EventController()->GradualLaunchController().IsConditionsExist() &&
                            !progress.HasFlag(static_cast<uint64_t>(TournamentFlags::GradualConditionsPassed) |
                                              static_cast<uint64_t>(TournamentFlags::GradualAnimationShown));
    using Type = widgets::WidgetSelectionHelper::WidgetType;
    // The helper picks the kind from the game mode, progress and lock; a kind other than the three
    // below leaves `pair` null, and the win screen gets no widget.
    const Type kind =
        widgets::WidgetSelectionHelper::GetWidgetType(&*Data.WidgetSetup, gameMode, hasProgress, showLocked);
    std::shared_ptr<widgets::QuilWidgetDataPair> pair;
    if (kind == Type::Progress) pair = WidgetsProvider().GetProgressWidgetDataPair(gameMode);
    if (kind == Type::Locked) pair = WidgetsProvider().GetLockedWidgetDataPair(gameMode);
    if (kind == Type::Promo) pair = WidgetsProvider().GetPromoWidgetDataPair(gameMode);
    if (pair && pair->data) {
        // The widget gets a start and a length instead of two dates. With a start of 1,700,000,000
        // and a finish of 1,700,604,800 the duration is 604,800, which is seven days in seconds.
        // Both are narrowed to 32 bits.
        pair->data->additionalData = {.startDataUnix = static_cast<uint32_t>(tournament->StartDate),
                                      .duration = static_cast<uint32_t>(tournament->FinishDate - tournament->StartDate),
                                      .widgetType = kind};
    }
    return pair;
}

std::shared_ptr<widgets::QuilWalletDataPair> TournamentsUiController::GetWallet() {
    const TournamentEvent* tournament = Controller.CurrentTournament();
    if (!CanShowUi() || tournament->State != TournamentState::Active || !Data.WidgetSetup) return nullptr;
    // Maintenance takes away the rewarded offer but not the wallet itself.
    const bool rewarded = Data.WidgetSetup->enableRewardedForWalletWidget && !_maintenanceController.IsOnMaintenance();
    return WidgetsProvider().GetWalletWidgetDataPair(rewarded);
}

// ---- Opening the tournament's screens ----------------------------------------------------------------------------

bool TournamentsUiController::OpenCurrentTournamentInfoScreen(Callback<const std::string&> callback,
                                                              const std::string& from, bool sendRequest,
                                                              bool returnToWinScreen, ui::TransitionPtr transition) {
    // True means that a flow has taken the request, not that a screen is open: the flow may have
    // ended in an alert. False, for no tournament, a silent one or another state, tells
    // `OnLoadingAnswered` to send the player back.
    TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament || tournament->Silent) return false;
    switch (tournament->State) {
        case TournamentState::Finished: FinishedFlow(*tournament, from, returnToWinScreen); return true;
        case TournamentState::Active:
            ActiveFlow(*tournament, std::move(callback), from, sendRequest, returnToWinScreen, std::move(transition));
            return true;
        default: return false;
    }
}

void TournamentsUiController::ActiveFlow(TournamentEvent& tournament, Callback<const std::string&> callback,
                                         const std::string& from, bool sendRequest, bool returnToWinScreen,
                                         ui::TransitionPtr transition) {
    // A first visit needs the internet. Someone who has been on the tournament screen before may
    // go on offline.
    if (!tournament.Data->VisitedTournamentScreen() && !core::ApplicationUtils::IsInternetConnection()) {
        ShowPopUp_Internal(PopUpType::NoInternet);
        return;
    }
    const TournamentsLeaderboardScreenSettings request{&tournament, from, sendRequest, returnToWinScreen};
    // Captures by reference, so it may be called within this method but must not be stored. It
    // runs before a screen opens, while the caller's screen is still the one on top.
    const auto announce = [&] {
        if (callback) callback(tournament.Name);
    };
    if (tournament.IsCalibrated()) {
        announce();
        // Calibrated but without leaderboards means that the local data is not enough to fill the
        // screen, so the server is asked first and this flow runs again on its answer.
        if (tournament.HasLeaderboards()) {
            OpenLeaderboardsScreen(request, false, std::move(transition));
        } else {
            OpenLoadingScreen(from, returnToWinScreen);
        }
        return;
    }
    // Checked before the maintenance popup, so the calibration screen wins if both conditions
    // hold.
    if (_maintenanceController.ShouldShowCalibration(tournament)) {
        OpenCalibrationScreen({&tournament, from, true}, {});
        return;
    }
    announce();
    // The loading screen is the way to the maintenance popup: if its request fails, `OnFailed`
    // puts this same question and shows the popup over it.
    if (_maintenanceController.ShouldShowPopupFromMainScreen(tournament)) {
        OpenLoadingScreen(from, returnToWinScreen);
    } else {
        OpenCalibrationScreen({&tournament, from, returnToWinScreen}, std::move(transition));
    }
}

void TournamentsUiController::FinishedFlow(TournamentEvent& tournament, const std::string& from,
                                           bool returnToWinScreen) {
    // `State` can say finished before `IsFinished` does. With `IsFinished` set the popup can be
    // shown from local data; otherwise the result has to come from the server, and offline there
    // is just the alert.
    if (tournament.IsFinished) {
        // Set before the popup is asked for, as the handler receives this same tournament.
        tournament.ForceShowFinishPopUp = true;
        ShowFinishPopUp();
    } else if (core::ApplicationUtils::IsInternetConnection()) {
        OpenLoadingScreen(from, returnToWinScreen);
    } else {
        ShowPopUp_Internal(PopUpType::NoInternet);
    }
}

void TournamentsUiController::OpenLeaderboardsScreen(const TournamentsLeaderboardScreenSettings& settings, bool modal,
                                                     ui::TransitionPtr transition) {
    ui::IWindowsManager* windows = WindowsManager();
    // Nothing opens without windows; the flag set then would bar every later opening, as no screen hides to clear it.
    if (_isOnTournamentsScreen || !windows) return;
    // Shared with the calibration screen, so the two bar each other as well as a second copy of
    // themselves. `CloseTournamentsScreen` clears it.
    _isOnTournamentsScreen = true;
    if (modal) {
        // A given transition replaces the sheet's own, which opens as a popup on tablets only.
        if (transition) {
            windows->Open<TournamentsLeaderboardsModalScreenController>(settings, std::move(transition),
                                                                        core::ScreenUtils::IsTablet());
        } else {
            TournamentsLeaderboardsModalScreenController::OpenScreen(*windows, settings);
        }
    } else if (transition) {
        windows->Open<TournamentsLeaderboardsScreenController>(settings, std::move(transition), false);
    } else {
        TournamentsLeaderboardsScreenController::OpenScreen(*windows, settings);
    }
}

void TournamentsUiController::OpenCalibrationScreen(const TournamentsCalibrationScreenSettings& settings,
                                                    ui::TransitionPtr transition) {
    ui::IWindowsManager* windows = WindowsManager();
    // As for the leaderboards: no flag without a screen that would clear it.
    if (_isOnTournamentsScreen || !windows) return;
    // Set before the window opens, so an opening that is asked for from within finds it and is
    // turned away.
    _isOnTournamentsScreen = true;
    if (transition) {
        windows->Open<TournamentsCalibrationScreenController>(settings, std::move(transition), false);
    } else {
        TournamentsCalibrationScreenController::OpenScreen(*windows, settings);
    }
}

bool TournamentsUiController::IsLeaderboardsOpened() {
    // Tells whether either form is open, though something else may lie on top of it. True also
    // implies that the windows manager exists, which `ProceedEventFinish` counts on.
    ui::IWindowsManager* windows = WindowsManager();
    return windows && (windows->IsOpened<TournamentsLeaderboardsScreenController>() ||
                       windows->IsOpened<TournamentsLeaderboardsModalScreenController>());
}

void TournamentsUiController::OpenLoadingScreen(const std::string& from, bool returnToWinScreen) {
    // Reached when the flow, run again by `OnLoadingAnswered`, still needs the server. For
    // example, a calibrated player without leaderboards gets an answer that brings none:
    // `ActiveFlow` comes here a second time, and the alert ends the round instead of a new
    // request.
    if (_openingFromLoading) {
        // The server's fresh answer still gives nothing to show; asking again would only loop.
        const Action leave{this, [this, returnToWinScreen] { ReturnToPreviousScreen(returnToWinScreen); }};
        if (!ShowPopUp_Internal(PopUpType::SmthWrong, leave)) leave();
        return;
    }
    ui::IWindowsManager* windows = WindowsManager();
    if (!windows) return;
    // Made before the window opens, because the window's data holds callbacks into it. The
    // assignment destroys the request of the last showing.
    _loading = std::make_unique<LoadingScreenRequest>(*this, from, returnToWinScreen);
    windows->Open<kit::QuilLoadingScreenController>(_loading->Data(), false);
}

void TournamentsUiController::OnLoadingAnswered(const std::string& from, bool returnToWinScreen) {
    // Closing first runs the request's `OnClose`, which is silent as the answer has already
    // cleared the click.
    if (ui::IWindowsManager* windows = WindowsManager()) windows->Close<kit::QuilLoadingScreenController>(false);
    // The flag covers just the synchronous call below. An opening put off to a later frame would
    // find it false again and could start another request, so keep this flow free of delays.
    _openingFromLoading = true;
    // Without a new request by the screen, since the data has just come from the server.
    const bool opened = OpenCurrentTournamentInfoScreen({}, from, false, returnToWinScreen);
    _openingFromLoading = false;
    if (!opened) ReturnToPreviousScreen(returnToWinScreen);
}

// Asks for the previous screen first and then closes the leaderboards in whichever form is open. A
// transition is used for the win screen alone; the start screen's opening takes none, so it is
// dropped there.
void TournamentsUiController::ReturnToPreviousScreen(bool returnToWinScreen, ui::TransitionPtr transition) {
    if (returnToWinScreen) {
        Data.UiAdapter.ReturnToWinScreen(std::move(transition));
    } else {
        Data.UiAdapter.OpenStartScreen();
    }
    if (ui::IWindowsManager* windows = Data.UiAdapter.GetWindowsManager()) {
        if (windows->IsOpened<TournamentsLeaderboardsScreenController>()) {
            windows->Close<TournamentsLeaderboardsScreenController>(true);
        }
        if (windows->IsOpened<TournamentsLeaderboardsModalScreenController>()) {
            windows->Close<TournamentsLeaderboardsModalScreenController>(true);
        }
    }
}

void TournamentsUiController::OpenLeaderboardWithClientTransition(ui::TransitionPtr transition,
                                                                  bool returnToWinScreen) {
    // The callback reports the game screen as closed just before the tournament screen opens, and
    // an unnamed tournament sends nothing. `TopScreenId()` is read as an argument, thus before any
    // window changes.
    OpenCurrentTournamentInfoScreen({this,
                                     [this](const std::string& name) {
                                         if (name.empty()) return;
                                         TournamentsAnalytics::TournamentScreenAction(
                                             name, PopupType::tr_game, CloseAction::close,
                                             _maintenanceController.IsOnMaintenance());
                                     }},
                                    TopScreenId(), true, returnToWinScreen, std::move(transition));
}

void TournamentsUiController::OnBannerClicked() {
    TournamentEvent* tournament = Controller.CurrentTournament();
    // Read before anything opens, as the new window would otherwise be named as its own origin.
    const std::string from = TopScreenId();
    // A tournament still locked by the gradual launch gets its popup instead of a screen.
    if (tournament && !tournament->Silent && tournament->State == TournamentState::Active &&
        !tournament->Data->Progress().HasFlag(TournamentFlags::GradualConditionsPassed)) {
        // The state may still be active when the time is already up, so the server's clock
        // decides. With a finish date of 1000, a time of 999 asks for the locked popup, while 1000
        // goes to the finished flow. The click counts as "locked" in both cases.
        if (Controller.TimeStamps()->ServerTimeStamp() < tournament->FinishDate) {
            RequestShowPopUp(PopUpType::GradualLaunchLocked, TournamentsRequestedPopupType::GradualLaunchLocked);
        } else {
            FinishedFlow(*tournament, from, false);
        }
        if (!tournament->Name.empty()) TournamentsAnalytics::ClickBanner(tournament->Name, "locked");
        return;
    }
    // The "active" click is sent by the callback, so it is sent where `ActiveFlow` announces the
    // tournament. A click that ends in the offline alert or in the finished flow sends none.
    OpenCurrentTournamentInfoScreen({this,
                                     [](const std::string& name) {
                                         if (!name.empty()) TournamentsAnalytics::ClickBanner(name, "active");
                                     }},
                                    from, true, false);
}

void TournamentsUiController::OnWidgetClicked(TournamentWidgetType type) {
    TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament || tournament->State != TournamentState::Active) return;
    if (!tournament->Data->VisitedTournamentScreen() && !core::ApplicationUtils::IsInternetConnection()) {
        ShowPopUp_Internal(PopUpType::NoInternet);
        return;
    }
    // The analytics placement of the widget, as text, is the "from" here, unlike the banner, which
    // uses the id of the top screen.
    const std::string from(EnumName(TournamentsAnalytics::ConvertWidgetTypeToPlacement(type)));
    if (tournament->IsCalibrated()) {
        // Opens the modal form with a fresh request and a return to the win screen. Unlike
        // `ActiveFlow`, a widget click does not go through the loading screen when there are no
        // leaderboards.
        if (tournament->HasLeaderboards()) OpenLeaderboardsScreen({tournament, from, true, true}, true, {});
        return;
    }
    // The same order as in `ActiveFlow`, written as one condition: the loading screen is used just
    // when a maintenance popup is due and calibration is not to be shown regardless.
    if (_maintenanceController.ShouldShowCalibration(*tournament) ||
        !_maintenanceController.ShouldShowPopupFromMainScreen(*tournament)) {
        OpenCalibrationScreen({tournament, from, true}, {});
    } else {
        OpenLoadingScreen(from, true);
    }
}

void TournamentsUiController::OpenChangeNicknamePopup(const std::string& placement) {
    ui::IWindowsManager* windows = WindowsManager();
    // Allowed over an open tournament screen only, so a late call after that screen has closed
    // does nothing.
    if (!_isOnTournamentsScreen || !windows) return;
    TournamentsChangeNicknamePopupVc::OpenPopup(*windows, placement);
}

void TournamentsUiController::ShowTutorialPopUp() {
    // Written to storage before the window is asked for, so the tutorial counts as shown even if
    // the game stops while it is open.
    _uiDataWrapper->Data().IsTutorialShown = true;
    _uiDataWrapper->Write();
    std::make_shared<TournamentsUiPopupWrapperTutorial>(Controller)->Show(WindowsManager(), 0);
}

void TournamentsUiController::ShowPromotionPopup(LeaderboardType type, const TournamentsAvatarInfo& avatar,
                                                 Action onClose) {
    TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament || !tournament->Data) return;
    // Marks the leaderboard's promotion as shown before the window opens, so
    // `CanShowPromotionPopup` says no from now on, also when there are no windows and `onClose`
    // runs at once.
    if (type == LeaderboardType::max_score) {
        tournament->Data->SetPromotionShownMax();
    } else if (type == LeaderboardType::total_score) {
        tournament->Data->SetPromotionShownTotal();
    } else {
        return;
    }
    ui::IWindowsManager* windows = WindowsManager();
    if (!windows) {
        // Without the window the screen that waits for it goes on at once.
        if (onClose) onClose();
        return;
    }
    // A negative sorting order in the settings means that the popup keeps its own: -1 gives no
    // override, while 0 is a real order and overrides.
    const TournamentsSettings& settings = Controller.Settings();
    windows->Open<TournamentsAvatarsPromotionPopup>(
        TournamentsAvatarsPromotionPopupSettings{
            .OverrideSorting = settings.PopUpSortingOrder >= 0,
            .SortingOrder = settings.PopUpSortingOrder,
            .AvatarInfo = avatar,
            .CustomDescriptionKey = settings.AvatarsPromotionPopupCustomKey,
            .AvatarController = Controller.AvatarController(),
            .TournamentsLocalizationController = Controller.LocalizationController(),
            .CurrentTournament = tournament,
            .TimeStampController = Controller.TimeStamps(),
            .Placement = type == LeaderboardType::max_score ? "max_score" : "total_score",
            .OnCloseClicked = std::move(onClose)},
        true);
}

bool TournamentsUiController::HasAvatars() {
    return Controller.AvatarController() && Controller.AvatarController()->HasAvatars();
}

namespace {

/// Holds the rows' shared picture of one avatar.
struct GiftAvatars final : Object, ITournamentsAvatarSubscriber {
    // The owner's map decides how long a holder lives, so the holder itself never reports being
    // gone.
    bool WasDestroyed() const override { return false; }
};

}  // namespace

void TournamentsUiController::LoadAvatar(uint32_t avatarId, Callback<std::shared_ptr<engine::Sprite>> onLoaded,
                                         Action onFailure) {
    // Without avatars the failure is reported at once, within this call.
    if (!HasAvatars()) {
        if (onFailure) onFailure();
        return;
    }
    // A new id creates an empty entry, which is then filled; the same id finds its holder again.
    // Two rows with avatar 7 thus share one subscriber, and avatar 9 gets another. The avatar
    // controller receives a bare pointer, so the map has to keep the holder while the picture is
    // in use.
    std::unique_ptr<ITournamentsAvatarSubscriber>& holder = _giftAvatars[avatarId];
    if (!holder) holder = std::make_unique<GiftAvatars>();
    Controller.AvatarController()->LoadAvatar(avatarId, std::move(onLoaded), holder.get(), std::move(onFailure));
}

ui::Element TournamentsUiController::GetBannerView() const {
    TournamentsEventController* events = Controller.EventController();
    // An empty element means no banner: no factory has been set, there are no events yet, or the
    // tournament may not be shown.
    if (!BannerViewFactory || !events || !CanShowUi()) return {};
    TournamentsResourceLoader& loader = events->ResourcesLoader();
    TournamentsUiAssets::RegisterTemplates();
    if (ShouldLoadBannerFromList(Data.BannerType)) {
        // For banners of the list a template that did not load means no banner at all, so the
        // factory is not called with null here.
        const std::shared_ptr<const engine::BundleTemplate> source = loader.LoadBannerTemplate(Data.BannerType);
        return source ? BannerViewFactory(source.get()) : ui::Element();
    }
    const auto& data = loader.BundleDataController().CurrentBundleData();
    const std::shared_ptr<engine::Bundle>& bundle = loader.OpenBundle();
    // Stays null if the bundle, its screen settings or the path for this device is missing. The
    // factory is then still called, with a null template, which it has to accept, in contrast to
    // the list case above.
    std::shared_ptr<const engine::BundleTemplate> source;
    if (data && data->Settings.UiScreenSettings && bundle) {
        const TournamentsUiScreenSettings& screens = *data->Settings.UiScreenSettings;
        const std::string& path = core::ScreenUtils::IsTablet() ? screens.TabletBanner : screens.PhoneBanner;
        if (!path.empty()) source = bundle->LoadTemplate(path);
    }
    return BannerViewFactory(source.get());
}

void TournamentsUiController::LoadMedalSprite(uint32_t medalId, Callback<std::shared_ptr<engine::Sprite>> onLoaded) {
    TournamentsAwardsController* awards = Controller.AwardsController();
    // No awards or the id 0 stands for "no medal": the caller hears null within this call, and
    // nothing is loaded that would need unloading.
    if (!awards || medalId == 0) {
        onLoaded(nullptr);
        return;
    }
    awards->LoadMedalSprite(medalId, awards::AwardResourceType::Thumbnail,
                            {this, [this, onLoaded = std::move(onLoaded)](uint32_t, const SpritePtr& sprite) {
                                 // A sprite that nobody takes is given back at once. Otherwise the
                                 // receiver has it and returns it through `UnloadMedalSprite`.
                                 if (onLoaded) {
                                     onLoaded(sprite);
                                 } else {
                                     UnloadMedalSprite(sprite);
                                 }
                             }});
}

void TournamentsUiController::UnloadMedalSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (TournamentsAwardsController* awards = Controller.AwardsController()) awards->UnloadMedalSprite(sprite);
}

void TournamentsUiController::CloseTournamentsScreen() {
    // Cleared before the avatar check, since the next opening depends on it even in a tournament
    // without avatars.
    _isOnTournamentsScreen = false;
    if (!HasAvatars()) return;
    // Unload first, clear second: the avatar controller was given bare pointers to the holders,
    // which the clearing destroys.
    Controller.AvatarController()->UnloadAllAvatars();
    _giftAvatars.clear();
}

// ---- Popups ------------------------------------------------------------------------------------------------------

bool TournamentsUiController::ShowPopUp_Internal(PopUpType type, Action onClose) {
    // False means that no popup came up, and on the early returns `onClose` is dropped without
    // being called. Callers whose flow hangs on it, such as `OnFailed`, therefore run their action
    // themselves on false.
    TournamentEvent* tournament = Controller.CurrentTournament();
    if (!tournament || tournament->Silent) return false;
    const auto handler = _popUpTypeHandlers.find(type);
    if (handler == _popUpTypeHandlers.end()) return false;
    return handler->second->ProceedPopUp(*tournament, std::move(onClose));
}

void TournamentsUiController::RequestShowPopUp(PopUpType type, TournamentsRequestedPopupType requested) {
    // There is one slot, so a later request replaces the earlier one. The slot is filled before
    // the adapter is told, so a `TryShowPendingPopUp` made from within that call already finds it.
    _requestedPopUpType = type;
    _isShowPopUpRequested = true;
    Data.UiAdapter.RequestShowPopUp(requested);
}

bool TournamentsUiController::TryShowPendingPopUp(Action onClose) {
    // While the interface may not be shown or has no windows, the request stays pending and can be
    // tried again.
    if (!_isShowPopUpRequested || !CanShowUi() || !Data.UiAdapter.GetWindowsManager()) return false;
    // Used up before the popup is tried, so a handler that declines does not leave a request that
    // comes back each time.
    _isShowPopUpRequested = false;
    Data.UiAdapter.CancelRequestShowPopup();
    // These four types are the ones that may wait; alerts belong to the moment and are shown
    // directly.
    switch (_requestedPopUpType) {
        case PopUpType::CalibrationPassed:
        case PopUpType::EventEnded:
        case PopUpType::Promo:
        case PopUpType::GradualLaunchLocked: return ShowPopUp_Internal(_requestedPopUpType, std::move(onClose));
        default: return false;
    }
}

void TournamentsUiController::TryRequestPopups(TournamentEvent* tournament) {
    // The calibration popup goes before the promo: with a single slot, asking for both would let
    // the second overwrite the first.
    if (CalibrationFinishedPopUpShowConditions::CanShowPopup(tournament)) {
        RequestShowPopUp(PopUpType::CalibrationPassed, TournamentsRequestedPopupType::CalibrationPassed);
    } else {
        TryRequestPromoPopup(tournament);
    }
}

void TournamentsUiController::TryRequestPromoPopup(TournamentEvent* tournament) {
    if (PromoPopupShowConditions::CanShowPopup(tournament, Controller)) {
        RequestShowPopUp(PopUpType::Promo, TournamentsRequestedPopupType::Promo);
    }
}

void TournamentsUiController::TryShowGradualLockedPopup() {
    RequestShowPopUp(PopUpType::GradualLaunchLocked, TournamentsRequestedPopupType::GradualLaunchLocked);
}

void TournamentsUiController::ShowFinishPopUp() {
    // Drops whatever is waiting, here and in the adapter, so that an older request, perhaps for
    // this same popup, does not follow the finish popup.
    _isShowPopUpRequested = false;
    Data.UiAdapter.CancelRequestShowPopup();
    ShowPopUp_Internal(PopUpType::EventEnded);
}

void TournamentsUiController::ProceedEventFinish(bool forceShow) {
    // Without windows there is nothing to inspect or show, so the finish waits as a request, even
    // when `forceShow` is set.
    if (!Data.UiAdapter.GetWindowsManager()) {
        RequestShowPopUp(PopUpType::EventEnded, TournamentsRequestedPopupType::EventEnded);
        return;
    }
    if (IsLeaderboardsOpened()) {
        ui::IWindowsManager* windows = WindowsManager();
        // Null if the window on top is not a leaderboard view, that is, if something covers the
        // leaderboards.
        auto* view = dynamic_cast<ILeaderboardsView*>(windows->GetTop());
        if (!view) {
            // Under one of its own popups the screen is brought back at once; under anything else it waits.
            if (!IsPopupOpenedOnLeaderboard()) return;
            const auto back = std::make_shared<TournamentsEmptyTransition>();
            // Whichever form is open is brought back to the top. The cast gives both branches the
            // common type that the conditional operator needs.
            ui::IWindowController* window =
                windows->IsOpened<TournamentsLeaderboardsScreenController>()
                    ? static_cast<ui::IWindowController*>(
                          windows->BackToSelectWindow<TournamentsLeaderboardsScreenController>(back))
                    : windows->BackToSelectWindow<TournamentsLeaderboardsModalScreenController>(back);
            view = dynamic_cast<ILeaderboardsView*>(window);
            if (!view) return;
        }
        // The open screen plays its own ending first and then calls `ShowFinishPopUp`, so
        // `forceShow` has no part in this branch.
        view->ProceedTournamentFinished({this, &TournamentsUiController::ShowFinishPopUp});
        return;
    }
    if (forceShow) {
        ShowFinishPopUp();
    } else {
        RequestShowPopUp(PopUpType::EventEnded, TournamentsRequestedPopupType::EventEnded);
    }
}

// ---- Banner, rotation and session --------------------------------------------------------------------------------

void TournamentsUiController::OnBannerShown() {
    // Stored and announced on the first showing alone; later calls neither write nor raise the
    // event. `CanShowUiGradual` reads the stored flag.
    if (_uiDataWrapper->Data().IsBannerShown) return;
    _uiDataWrapper->Data().IsBannerShown = true;
    _uiDataWrapper->Write();
    OnBannerHasBeenShown.Raise();
}

void TournamentsUiController::DisableAutorotation() {
    // Asking for the orientation that the screen has now pins it there. Both methods leave the
    // screen alone unless the game itself allows rotation.
    if (Data.EnabledAutorotation) Screen::RequestOrientation(Screen::Orientation());
}

void TournamentsUiController::EnableAutorotation() {
    if (Data.EnabledAutorotation) Screen::RequestOrientation(ScreenOrientation::AutoRotation);
}

void TournamentsUiController::OnBannerFocusChanged(bool focus) {
    if (TournamentEvent* tournament = Controller.CurrentTournament()) tournament->OnFocusChanged(focus);
}

void TournamentsUiController::OnSessionStateChanged(platform::QuilSessionState state) {
    // The tournament's session flag is reset when a session starts; other changes of state leave
    // it as it is.
    if (state != platform::QuilSessionState::started) return;
    if (TournamentEvent* tournament = Controller.CurrentTournament()) tournament->ResetSessionFlag();
}

}  // namespace veltrix::tournaments
