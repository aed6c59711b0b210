#pragma once

#include "engine/ui/layout/LinearLayoutGroup.h"
#include "liveops/banners/ClientBannersController.h"
#include "screens/menu/main/MainMenuDisplayConfig.h"
#include "screens/menu/main/MainMenuLayout.h"
#include "screens/menu/main/MainMenuViewAnimator.h"
#include "ui/framework/windows/AbstractWindowView.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/layout/AnchorPoint.h"

namespace veltrix::screens {

/// What the main menu reports to its controller.
struct MainMenuClicks {
    Callback<NavBarButtonType> navBar;
    Callback<kit::TabBarButtonType> tabBar;
    Action startOrContinue;
    Action restart;
};

/// The bars, the banners, the logo and the buttons of the main menu.
class MainMenuWindowView final : public ui::AbstractWindowView {
public:
    static ui::Element Template();

    /// Whether any main menu of this run has completed a show.
    static bool WasShownBefore();

    kit::AnchorPoint* ActionSheetAnchorPoint() const { return _actionSheetAnchorPoint; }

    void ApplyViewDisplayConfig(MainMenuDisplayConfig config);
    void InitializeBanners(std::vector<Ref<banners::IBannersProvider>> providers);
    void InitializeAnimator();
    void SetRestartButtonShown(bool isShown) { _restartButton->GetNode()->SetActive(isShown); }
    void SetStartButtonText(const std::string& key, uint32_t level);

    void SubscribeClicks(const MainMenuClicks& clicks);
    void ShowBanners() { _clientBannersController->ShowBanners(); }
    void AfterShow();

private:
    ui::Element Compose();
    ui::Element Buttons();
    /// The buttons' spacing and padding, tighter on a phone whose screen is short for its width.
    static ui::LineOptions ButtonsLine(Vec2 screen);
    void CreateStoreElements();

    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void OnUnsubscribe() override;
    void OnUnload() override;
    void OnDestroy() override;
    void OnRectSizeChanged() override;
    void UpdateLayout() { _clientBannersController->OnOrientationChanged(); }

    Ref<MainMenuLayout> _layout;
    Ref<MainMenuViewAnimator> _animator;
    Ref<banners::ClientBannersController> _clientBannersController;
    Ref<VerticalLayoutGroup> _buttons;
    Ref<kit::QuilAnimatedButton> _startButton;
    Ref<kit::QuilAnimatedButton> _restartButton;
    Ref<kit::AnchorPoint> _actionSheetAnchorPoint;
    /// These three are null for a player who does not get them.
    Ref<MainMenuOffersController> _offersController;
    Ref<MainMenuNoAdsTimerController> _noAdsTimerController;
    Ref<MainMenuFreeGiftTooltipController> _freeGiftTooltipController;
    MainMenuDisplayConfig _displayConfig;
};

}  // namespace veltrix::screens
