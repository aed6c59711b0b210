/*
 * Declares the controller that ties the home window's lifecycle to the core game, the popups and
 * the cross promotion. The overrides are private, so the framework reaches them through its base
 * class, and outside code sees little more than the readiness for a promotion and an anchor point.
 * The boolean members record what one lifecycle step leaves for a later one.
 */
#pragma once

#include "game_services/ads/CrossPromoManager.h"
#include "platform/app/IQuilAppController.h"
#include "screens/menu/main/MainMenuWindowView.h"
#include "ui/framework/windows/AbstractWindowController.h"

namespace veltrix::screens {

// A forward declaration is enough for the `shared_ptr` member below, because its deleter is fixed
// where the object is made.
class PopUpsProvidersController;

/// The home window: it starts, continues or restarts the core game, and lets the features show a popup.
class MainMenuWindowController final : public ui::AbstractWindowController<MainMenuWindowView>,
                                       public game_services::ICrossPromoPlacement {
public:
    std::string ScreenId() const override;
    // Both must hold: the window is subscribed, and this subscription's popups pass has found
    // nothing to show.
    bool IsReadyForCrossPromo() const override { return IsSubscribed() && _isReadyForCrossPromo; }
    bool IsReadyToShowCrossPromo() const { return IsReadyForCrossPromo(); }
    kit::AnchorPoint* ActionSheetAnchorPoint() const { return _view->ActionSheetAnchorPoint(); }

private:
    void OnInit() override;
    void OnShow(bool playAnimation, Action onComplete) override;
    void AfterShow() override { _view->AfterShow(); }
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnHide(bool playAnimation, Action onComplete) override;
    void OnFinalize() override;
    void OnLanguageChanged(const std::string& languageCode) override;
    void OnAppStateChange(platform::QuilAppState state);
    void SubscribeToAppStateChange();
    void UnsubscribeFromAppStateChange();

    void ScheduleRequestToShowPopUps();

    Routine CoDelayedShowPopups();
    // True means that a popup was shown; false leaves the providers subscribed.
    bool ShowPopUps();
    void DisposePopUpProviders();

    void OnStartOrContinueClick();
    void OnRestartClick();
    void OnRestartConfirmed();
    void OnRestartCancelled();
    void CloseRestartPopup();
    void OnNavBarClick(NavBarButtonType buttonType);
    void OnTabBarClick(kit::TabBarButtonType buttonType);
    void OpenSettings();

    // May be null, in which case app state changes are not followed.
    Ref<platform::IQuilAppController> _appController;
    // Made by the first popups pass and null again after a hide.
    std::shared_ptr<PopUpsProvidersController> _popUpsProvidersController;
    RoutineHandle _popupsRoutine;
    bool _hasGameInProgress = false;
    bool _isReadyForCrossPromo = false;
    bool _isSubscribedToAppStateChange = false;
};

}  // namespace veltrix::screens
