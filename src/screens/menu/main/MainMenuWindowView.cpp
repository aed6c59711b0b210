/*
 * Composes the main menu's window and passes each lifecycle step on to the parts that exist. The
 * controller calls `ApplyViewDisplayConfig` first, which creates the optional parts, then sets up
 * the banners and the animator. Later methods test each optional pointer, since a tab bar, offers,
 * a timer or a tooltip may be absent. Whether the menu was already shown in this run is kept
 * outside the view, in the engine's state, so a newly made view knows it too.
 */
#include "screens/menu/main/MainMenuWindowView.h"

#include "core/container/ProjectContext.h"
#include "engine/scene/Engine.h"
#include "game_services/Constants.h"
#include "liveops/banners/BannersSystemsLibrary.h"
#include "screens/menu/tab_bar/TabBarInAppController.h"
#include "screens/store/menu/MainMenuFreeGiftTooltipController.h"
#include "screens/store/menu/MainMenuNoAdsTimerController.h"
#include "screens/store/menu/MainMenuOffersController.h"
#include "ui/framework/windows/layout/SafeAreaBase.h"
#include "ui/kit/Kit.h"
#include "ui/kit/text/LocalizationUtils.h"

namespace veltrix::screens {

using banners::UiSystem;
using core::ProjectContext;

namespace {

constexpr std::array kBannersOrder = {UiSystem::Events, UiSystem::DailyChallenge, UiSystem::Tournaments,
                                      UiSystem::Game};

struct RunHistory {
    bool wasShownBefore = false;
};

}  // namespace

ui::Element MainMenuWindowView::Template() {
    return ui::View<MainMenuWindowView>(&MainMenuWindowView::Compose);
}

ui::Element MainMenuWindowView::Compose() {
    const ui::Element banners = banners::ClientBannersController::Template().Into(_clientBannersController);
    return ui::Box(ui::Fill(ui::Themed(themes::CommonThemeColor::Background)),
                   MainMenuLayout::Template(banners, Buttons()).Into(_layout))
        .With<MainMenuViewAnimator>()
        .Into(_animator);
}

ui::Element MainMenuWindowView::Buttons() {
    const float width = kit::ByDevice(280, 360);
    const ui::Element start = kit::Button("", kit::Primary, {.subtitle = ui::Shaped("")})
                                  .Name("Start")
                                  .Width(width)
                                  .With<kit::AnchorPoint>()
                                  .Into(_actionSheetAnchorPoint)
                                  .Into(_startButton);
    const ui::Element restart =
        kit::Button(game_services::constants::localization_keys::kMainScreenButtonRestartGame, kit::Plain)
            .Name("Restart")
            .Size(width, 44)
            .Into(_restartButton);
    // The restart button's room is kept without it, so that the start button is always found in the same place; the
    // free-coins bubble lifts both while the row shows and the room under it is short.
    return ui::Column(ButtonsLine({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}), start,
                      ui::Element("RestartSpace").Height(44).Add(restart))
        .Into(_buttons);
}

ui::LineOptions MainMenuWindowView::ButtonsLine(Vec2 screen) {
    // A phone counts as short when its height is under 1.9 times its width. At 375 by 667 the
    // limit is 712.5, so the tight spacing applies; at 390 by 844 it is 741, and the roomy one
    // does. A tablet is never short.
    const bool isShortScreen = !core::ScreenUtils::IsTablet() && screen.y < 1.9f * screen.x;
    return {.spacing = isShortScreen ? 2.0f : 10.0f,
            .padding = {0, 0, 0, isShortScreen ? 4.0f : kit::ByDevice(28.0f, 56.0f)}};
}

// Chosen only when the menu was made, a short window's tight rows outlived it: a menu made while a phone's window was
// widened stood its logo and start button some 30 points low once the window was a phone's shape again. The view
// fills the window, and its own size is the new one here, where the screen's may still be the old one.
void MainMenuWindowView::OnRectSizeChanged() {
    // The size can change before `Buttons` has bound the column. Nothing needs correcting then,
    // because the column is composed with options of its own.
    if (!_buttons) return;
    const ui::LineOptions line = ButtonsLine(GetNode()->Size());
    _buttons->SetSpacing(line.spacing);
    _buttons->SetPadding(line.padding);
}

bool MainMenuWindowView::WasShownBefore() {
    return Engine::State<RunHistory>().wasShownBefore;
}

void MainMenuWindowView::ApplyViewDisplayConfig(MainMenuDisplayConfig config) {
    // Kept as a member because `ShowLogic` reads the tab buttons again on each showing.
    _displayConfig = std::move(config);
    _layout->NavBar()->Setup(_displayConfig.navBar);
    if (_displayConfig.showWallet) _layout->CreateCoinsWallet(_displayConfig.navBar.navBarButtonsRight.empty());
    if (_displayConfig.tabBarButtons) {
        // The bar is built once, while its buttons are set on each call. It is created only under
        // a non-null button list, and `ShowLogic` relies on that when it dereferences the list.
        if (!_layout->TabBar()) _layout->CreateTabBar(_displayConfig.tabBarTemplate);
        _layout->TabBar()->SetButtons(*_displayConfig.tabBarButtons, _displayConfig.activeTabBarButton);
    }
    // This must follow the tab bar's creation, as the free-gift tooltip takes its anchor from the
    // bar.
    CreateStoreElements();
}

void MainMenuWindowView::CreateStoreElements() {
    // The null checks here and below keep a second call from building the same part twice.
    if (_displayConfig.showOffers && !_offersController) _offersController = _layout->CreateOffersController();
    if (_displayConfig.showNoAdsTimer && !_noAdsTimerController)
        _noAdsTimerController = _layout->CreateNoAdsTimerController();
    // Null both without a tab bar and with one of another kind. Either way there is no shop tab to
    // point at, and the tooltip is not made.
    const auto* tabBar = dynamic_cast<TabBarInAppController*>(_layout->TabBar());
    if (_displayConfig.showFreeGiftTooltip && tabBar && !_freeGiftTooltipController) {
        _freeGiftTooltipController = _layout->CreateFreeGiftTooltipController(
            tabBar->ShopTooltipAnchor(),
            {_startButton ? _startButton->GetNode() : nullptr, _restartButton ? _restartButton->GetNode() : nullptr});
    }
}

void MainMenuWindowView::InitializeBanners(std::vector<Ref<banners::IBannersProvider>> providers) {
    // The list must be looked at before it is moved into the data two lines down, after which its
    // content can no longer be relied on.
    _layout->SetHasBanners(!providers.empty());
    banners::ClientBannersControllerData data{std::move(providers), std::make_shared<banners::VeltrixBannerAnimator>()};
    // Without the library the comparer keeps its default, and `kBannersOrder` has no effect.
    if (auto* library = ProjectContext::GetInstance<banners::BannersSystemsLibrary>()) {
        data.bannerComparer = banners::BannersOrderComparer{library, {kBannersOrder.begin(), kBannersOrder.end()}};
    }
    _clientBannersController->Initialize(std::move(data));
}

void MainMenuWindowView::InitializeAnimator() {
    // `WasShownBefore` is passed as a function, not as its result. The animator asks it at each
    // fade, and the answer changes between the first showing and the hide after it.
    _animator->Initialize(_layout->CanvasGroupContent(), _layout->CanvasGroupTabBar(), WasShownBefore,
                          _freeGiftTooltipController);
}

void MainMenuWindowView::SetStartButtonText(const std::string& key, uint32_t level) {
    localization::ShowLocalized(_startButton->Text(), key);
    localization::ShowLocalized(_startButton->Subtitle(), kit::LocalizationUtils::kLevelTitleKey,
                                std::to_string(level));
}

void MainMenuWindowView::SubscribeClicks(const MainMenuClicks& clicks) {
    _layout->NavBar()->Subscribe(clicks.navBar);
    if (auto* tabBar = _layout->TabBar()) tabBar->Subscribe(clicks.tabBar);
    if (_noAdsTimerController) _noAdsTimerController->Subscribe();
    _startButton->Clicked.Subscribe(clicks.startOrContinue);
    _restartButton->Clicked.Subscribe(clicks.restart);
    // The banners are told that the screen is shown before they subscribe; `OnUnsubscribe` goes
    // through the same two steps in reverse.
    _clientBannersController->OnScreenShown();
    _clientBannersController->OnSubscribe();
}

void MainMenuWindowView::OnUnsubscribe() {
    _layout->NavBar()->Unsubscribe();
    if (auto* tabBar = _layout->TabBar()) tabBar->Unsubscribe();
    if (_noAdsTimerController) _noAdsTimerController->Unsubscribe();
    _startButton->Clicked.Clear();
    _restartButton->Clicked.Clear();
    _clientBannersController->OnUnsubscribe();
    _clientBannersController->OnScreenHidden();
}

void MainMenuWindowView::ShowLogic(Action onComplete) {
    UpdateLayout();
    _layout->NavBar()->OnShow();
    if (auto* tabBar = _layout->TabBar()) {
        tabBar->Show();
        // Setting the buttons again marks the configured tab as the active one on each showing,
        // whatever the bar showed last.
        tabBar->SetButtons(*_displayConfig.tabBarButtons, _displayConfig.activeTabBarButton);
    }
    if (_offersController) _offersController->Show();
    if (_noAdsTimerController) _noAdsTimerController->Show();
    if (auto* freeGift = ProjectContext::GetInstance<MainMenuFreeGiftController>()) freeGift->ShowBadge();
    // Dropping the old subscription first leaves exactly one, even if the menu is shown twice
    // without a hide, so `UpdateLayout` is not called twice for one change.
    SafeArea()->Applied().UnsubscribeAll(this);
    SafeArea()->Applied().Subscribe(this, &MainMenuWindowView::UpdateLayout);

    // The base gets an empty callback because the completion is called here instead, after the
    // banners have been told.
    AbstractWindowView::ShowLogic({});
    _clientBannersController->OnScreenShown();
    onComplete();
}

void MainMenuWindowView::AfterShow() {
    // Set once the window has been shown, so the first showing still counts as the first while its
    // entrance is being chosen.
    Engine::State<RunHistory>().wasShownBefore = true;
    if (_offersController) _offersController->AfterShow();
}

void MainMenuWindowView::HideLogic(Action onComplete) {
    _layout->NavBar()->OnHide();
    if (auto* tabBar = _layout->TabBar()) tabBar->Hide();
    SafeArea()->Applied().UnsubscribeAll(this);
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void MainMenuWindowView::OnUnload() {
    _clientBannersController->Dispose();
    if (_noAdsTimerController) _noAdsTimerController->OnUnload();
    if (_freeGiftTooltipController) _freeGiftTooltipController->Unload();
}

void MainMenuWindowView::OnDestroy() {
    // Destruction can come before the safe area or the banners were bound, hence the checks. The
    // banners may already have been disposed of by `OnUnload`, so their `Dispose` has to bear a
    // second call.
    if (SafeArea()) SafeArea()->Applied().UnsubscribeAll(this);
    if (_clientBannersController) _clientBannersController->Dispose();
    AbstractWindowView::OnDestroy();
}

}  // namespace veltrix::screens
