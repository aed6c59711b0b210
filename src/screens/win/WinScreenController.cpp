/*
 * Runs the win screen from its opening to the popups that follow it. `OnInit` builds the display
 * config and must come before `Open`, which uses what it created. From there events lead: the view
 * raises `InterPlacementReached`, a rating dialog or an ad with an offer follows,
 * `AnimateAfterInter` starts the landing, `ButtonsVisible` turns the controls on, and
 * `ShowCompleted` starts the wait for popups. A step can be reached twice or while the window has
 * no input, so flags and `IsSubscribed` guard the way, and `OnSubscribe` catches up.
 */
#include "screens/win/WinScreenController.h"

#include <ranges>

#include "core/container/ProjectContext.h"
#include "core/runtime/RoutineManager.h"
#include "engine/scene/Screen.h"
#include "game_data/config/ConfigGroups.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "game_services/features/IFullScreenOfferService.h"
#include "game_services/features/ITournamentsFacade.h"
#include "game_services/modes/GameModeController.h"
#include "platform/ads/IAdsManager.h"
#include "platform/app/IQuilAppController.h"
#include "screens/game/popups/providers/TournamentsPopUpProvider.h"
#include "screens/store/rewarded/RewardedFacade.h"
#include "screens/win/VeltrixWinScreenPopupsProvider.h"
#include "themes/ThemeManager.h"
#include "ui/kit/input/Click.h"
#include "ui/widgets/wallet/QuilWalletsWidgetData.h"

namespace veltrix::screens {

using namespace game_services;
using core::ProjectContext;

namespace {

constexpr float kInterAppearTimeout = 3;
constexpr float kInterCloseTimeout = 90;
constexpr int kPopupsDelayFrames = 2;
constexpr int32_t kWalletWidgetPriority = -1;
constexpr uint32_t kWalletWidgetSubsystemId = 107;
constexpr uint32_t kWalletWidgetItemId = UINT32_MAX;

const game_data::InAppsConfigGroup& InApps() {
    return ProjectContext::Require<game_data::ConfigGroups>().InApps();
}

GameModeController& GameModes() {
    return ProjectContext::Require<GameModeController>();
}

}  // namespace

void WinScreenController::OnInit() {
    _rateUsPresenter.emplace(*_manager);
    _interAwaiter.emplace(ProjectContext::GetInstance<platform::IQuilAppController>());
    const GameDataPtr& level = GameModes().GameData();
    _buttonsConfig = GameModes().GetWinScreenButtonsConfig(*this);
    _widgetsConfig = GameModes().GetWinScreenWidgetsConfig(level ? level->GameMode() : GameModes().ActualGameMode());

    // Only the button types go to the view; their actions stay in `_buttonsConfig`, where
    // `OnButtonClick` looks them up.
    const auto buttons = std::views::keys(_buttonsConfig);
    WinScreenDisplayConfig display{.colorsConfig = GameModes().GetWinScreenColorsConfig(),
                                   .activeButtons = {buttons.begin(), buttons.end()},
                                   .widgetsData = std::move(_widgetsConfig.widgetsData),
                                   .showCoins = InApps().IsInAppFeaturesActive()};
    AddWalletWidget(display.widgetsData);
    // Ascending and stable: the wallet widget was appended last, yet its priority of -1 puts it
    // ahead of widgets at 0, 1 and 2, and equal priorities keep their order.
    std::ranges::stable_sort(display.widgetsData, {}, &WidgetData::priority);
    _view->ApplyDisplayConfig(std::move(display));

    // Bound once: the view raises these only while its controls are subscribed, from `SubscribeInternal` until the
    // window stops taking input, which is what subscribing and unsubscribing the handlers each time would give.
    _view->OnButtonClick.Subscribe(this, &WinScreenController::OnButtonClick);
    _view->OnNavBarClick.Subscribe(this, [](NavBarButtonType) { kit::PlayClick(); });
}

void WinScreenController::AddWalletWidget(std::vector<WidgetData>& widgetsData) {
    // The list is then left as it was, and if it is empty the view switches the widgets area off.
    if (_widgetsConfig.walletsData.empty() || !_view->WalletsWidgetTemplate()) return;
    const uint32_t systemId = ProjectContext::Require<IEventsCoreFacade>().UiSystemId();
    // No video boosts these rewards.
    const auto data = std::make_shared<widgets::QuilWalletsWidgetData>(
        widgets::QuilWidgetId{systemId, kWalletWidgetSubsystemId, kWalletWidgetItemId}, Screen::Width(),
        _widgetsConfig.walletsData,
        widgets::QuilWalletWidgetRewardedData{.rewardedManager = ProjectContext::Require<RewardedFacade>().Manager(),
                                              .rewardedKey = constants::ads_placements::kWalletWidgetRewarded,
                                              .noAds = true},
        [] { kit::PlayClick(); }, std::make_shared<widgets::QuilWidgetAnalyticsData>(),
        widgets::Getter<ui::IWindowsManager*>{this, [this] { return Manager(); }});
    data->hideWinScreenButtons = {_view, &WinScreenView::HideWinScreenButtons};
    data->showWinScreenButtons = {_view, &WinScreenView::ShowWinScreenButtons};

    const widgets::QuilWidgetDataPair pair{_view->WalletsWidgetTemplate(), data};
    widgetsData.push_back({kWalletWidgetPriority, std::make_shared<widgets::QuilWidgetDataPair>(pair)});
}

void WinScreenController::Open(WinScreenConfig config) {
    // A screen opened again needs both guards down, or the end of the ad and the landing would be
    // ignored as repeats.
    _isAfterInterProceeded = false;
    _isAfterInterAnimated = false;
    _rateUsPresenter->SetPlacement(config.rateUsPlacement);
    if (config.winScreenImageAnimationData) _view->ApplyLevelPreview(*config.winScreenImageAnimationData);

    // The view builds a coins wallet only when in-app features are active. Past this line an
    // initializer implies a wallet, which `AnimateAfterInter` relies on when it dereferences it.
    if (!_view->CoinsWallet()) return;
    // An input lock outlives its handle: a regular initializer replaced unreleased would hold "coins_wallet" for good.
    ReleaseWallet();
    if (InApps().IsAbSoftEnable()) {
        _walletInitializer = std::make_unique<SoftWinScreenCoinsWalletInitializer>();
    } else {
        _walletInitializer = std::make_unique<RegularWinScreenCoinsWalletInitializer>();
    }
    _walletInitializer->Show(*_view->CoinsWallet());
}

// Subscribes before handing over to the base, because a view whose widgets were cut short raises
// `ButtonsVisible` while it is being shown again.
void WinScreenController::OnShow(bool playAnimation, Action onComplete) {
    IgnoreBackKey();
    _popUpsProviders.emplace(CreatePopUpProviders());
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &WinScreenController::OnThemeChanged);
    _view->InterPlacementReached.Subscribe(this, &WinScreenController::OnInterPlacementReached);
    _view->ButtonsVisible.Subscribe(this, &WinScreenController::OnButtonsVisible);
    _view->ShowCompleted.Subscribe(this, &WinScreenController::OnShowCompleted);
    // `StopShowing` leaves this subscription alone and `OnFinalize` ends it, so the flag keeps a
    // second show from adding it twice.
    if (!std::exchange(_isWidgetTerminationSubscribed, true)) {
        _widgetsConfig.subscribeTerminationListener({this, &WinScreenController::OnWidgetTermination});
    }
    // Every later step follows from the opening animation, so a transition must not leave it out.
    PlainWindowController::OnShow(playAnimation || !_view->HasPlayedInitialAnimation(), std::move(onComplete));
}

std::vector<PopUpProviderPtr> WinScreenController::CreatePopUpProviders() {
    std::vector<PopUpProviderPtr> providers{ProjectContext::Require<IDailyChallengeFacade>().TryCreatePopUpProvider()};
    if (auto* const tournaments = ProjectContext::Require<ITournamentsFacade>().PopUpProvider()) {
        using enum TournamentsPopUpProvider::PopupType;
        providers.push_back(std::make_shared<TournamentsPopUpProvider>(
            *tournaments, *_manager, *this, std::vector{CalibrationPassed, EventEnded}, true));
    }
    providers.push_back(ProjectContext::Require<IEventsCoreFacade>().TryCreateWinScreenPopUpProvider({}));
    // With the soft mode on, this provider is left out even though the coins are shown.
    if (InApps().IsInAppFeaturesActive() && !InApps().IsAbSoftEnable()) {
        providers.push_back(std::make_shared<VeltrixWinScreenPopupsProvider>(*_manager, *_view));
    }
    return providers;
}

void WinScreenController::IgnoreBackKey() {
    // An action that does nothing, unlike the empty one set in `OnUnsubscribe`, which clears the
    // handler.
    _manager->SetOnEscape({this, [] {}});
}

void WinScreenController::OnSubscribe() {
    // A popup that has come and gone has cleared it, and the back key would then close the win screen.
    IgnoreBackKey();
    _view->OnWindowSubscribe();
    // A screen that opened over the widgets while they played, such as the wallets' collect, took the controls.
    if (_view->HasShownButtons()) SubscribeInternal();
    // After a popup has closed, this runs the end of the show again, whose new wait gives the next
    // popup its turn.
    if (_view->HasPlayedInitialAnimation()) OnShowCompleted();
}

// The rating dialog and the ad exclude each other: once the dialog opens, its dismissal leads
// straight to `AnimateAfterInter`, and neither the interstitial nor the offer is tried.
void WinScreenController::OnInterPlacementReached() {
    _view->InterPlacementReached.UnsubscribeAll(this);
    ReleaseWallet();
    if (_rateUsPresenter->TryShow({this, &WinScreenController::AnimateAfterInter})) return;

    const auto onAdState = [this](platform::AdState state) {
        if (IsClosedOrNotShown(state)) ProceedAfterInter();
    };
    ProjectContext::Require<platform::IAdsManager>().ShowInterstitial(
        constants::ads_placements::kGameFinishInterstitial, {this, onAdState});
    // The ad may report its end inside the call above. `ProceedAfterInter` has then already
    // stopped the awaiter, and starting it now would leave a needless wait running.
    if (_isAfterInterProceeded) return;
    _interAwaiter->Await("interstitial", kInterAppearTimeout, kInterCloseTimeout,
                         {this, &WinScreenController::ProceedAfterInter});
}

// Both the ad's state and the awaiter lead here, and the first one wins. The flag is set before
// the offer is requested, so a late report cannot request it twice.
void WinScreenController::ProceedAfterInter() {
    if (std::exchange(_isAfterInterProceeded, true)) return;
    _interAwaiter->Stop();
    ProjectContext::Require<IFullScreenOfferService>().TryShowPromoForPlacement(
        PromoPlacement::WinScreen, {this, &WinScreenController::AnimateAfterInter});
}

// No check that the view still exists, here or on a theme change: the view and this controller share a node, and
// every handler is bound to the controller, so none can run once the view is gone.
void WinScreenController::AnimateAfterInter() {
    if (std::exchange(_isAfterInterAnimated, true)) return;
    // The wallet's reward animation is given the landing's duration, so the two keep pace.
    const float duration = _view->AnimateAfterInter();
    if (_walletInitializer) _walletInitializer->PlayRewardAnimation(*_view->CoinsWallet(), duration);
}

// The view raises this before the widgets start to come in, so the player can leave without
// waiting for them.
void WinScreenController::OnButtonsVisible() {
    _view->ButtonsVisible.UnsubscribeAll(this);
    SubscribeInternal();
}

// Reached from the view's event and from `OnSubscribe`, so each step must bear repeating; the
// running check keeps a second popup wait from starting beside the first.
void WinScreenController::OnShowCompleted() {
    _view->ShowCompleted.UnsubscribeAll(this);
    ReleaseWallet();
    SubscribeInternal();
    if (!_delayedPopups.IsRunning()) _delayedPopups = core::RoutineManager::StartCor(CoDelayedShowPopups());
}

// Without the window's subscription nothing happens, and `OnSubscribe` tries again later. Repeats
// do no harm, as the view ignores them while its controls are subscribed.
void WinScreenController::SubscribeInternal() {
    if (IsSubscribed()) _view->SubscribeControls();
}

Routine WinScreenController::CoDelayedShowPopups() {
    for (int frame = 0; frame < kPopupsDelayFrames; ++frame) co_await EndOfFrame();
    // The subscription may have been lost during the wait, so it is checked here; `OnSubscribe`
    // then starts a new wait. The providers are listened to only if no popup was shown at once.
    if (IsSubscribed() && _popUpsProviders && !_popUpsProviders->TryShowPopUp()) _popUpsProviders->Subscribe();
}

void WinScreenController::OnButtonClick(WinScreenButtonType type) {
    const auto button = _buttonsConfig.find(type);
    if (button != _buttonsConfig.end()) kit::PlayClickWithLock("WinScreenController", button->second);
}

void WinScreenController::OnThemeChanged() {
    _view->UpdateColors(GameModes().GetWinScreenColorsConfig());
}

// The waits of `_rateUsPresenter` and `_interAwaiter` go on: a rating window on top can itself
// cost the subscription, and the landing depends on its dismissal.
void WinScreenController::OnUnsubscribe() {
    _view->InterPlacementReached.UnsubscribeAll(this);
    _manager->SetOnEscape({});
    _delayedPopups.Stop();
    if (_popUpsProviders) _popUpsProviders->Unsubscribe();
}

void WinScreenController::OnHide(bool playAnimation, Action onComplete) {
    // Comes before the hide animation, or a rating dialog dismissed late could still start the
    // landing while the screen leaves.
    StopShowing();
    kit::InputLocker::UnlockAll();
    PlainWindowController::OnHide(playAnimation, std::move(onComplete));
}

void WinScreenController::OnFinalize() {
    StopShowing();
    if (std::exchange(_isWidgetTerminationSubscribed, false)) {
        _widgetsConfig.unsubscribeTerminationListener({this, &WinScreenController::OnWidgetTermination});
    }
}

// Runs at hide and again at finalize, so each step must cope with having nothing left to stop. It
// needs `OnInit` to have run, as the presenter and the awaiter are used unchecked.
void WinScreenController::StopShowing() {
    themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
    if (_view) {
        for (Event<>* event : {&_view->InterPlacementReached, &_view->ButtonsVisible, &_view->ShowCompleted}) {
            event->UnsubscribeAll(this);
        }
    }
    _rateUsPresenter->Stop();
    _interAwaiter->Stop();
    ReleaseWallet();
    _delayedPopups.Stop();
    if (_popUpsProviders) _popUpsProviders->Dispose();
}

// Keeps the object itself, because `AnimateAfterInter` still plays the reward on it after
// `OnInterPlacementReached` has released it.
void WinScreenController::ReleaseWallet() {
    if (_walletInitializer) _walletInitializer->Release();
}

}  // namespace veltrix::screens
