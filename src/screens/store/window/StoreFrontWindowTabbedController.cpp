/*
 * Runs the store as one tab among others: it builds the tab bar, passes taps to the helper and
 * scrolls once to the free gift. The scroll waits for the content's `LayoutUpdated`, since the
 * gift's position is measured from the finished layout.
 */
#include "screens/store/window/StoreFrontWindowTabbedController.h"

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "game_services/feedback/SoundManager.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "screens/store/menu/MainMenuFreeGiftController.h"
#include "ui/kit/transitions/QuilTransition.h"

namespace veltrix::screens {

using core::ProjectContext;

void StoreFrontWindowTabbedController::OnInit() {
    _tabBarHelper = &ProjectContext::Require<TabBarHelper>();
    _sounds = &ProjectContext::Require<game_services::SoundManager>();
    _view->CreateTabBar(_tabBarHelper->DefaultTabBarTemplate(),
                        _tabBarHelper->CreateAllButtons(StoreFrontWindowTabbedView::kStoreTab));
}

void StoreFrontWindowTabbedController::Open(StoreFrontWindowSettings settings) {
    StoreFrontWindowBase::Open(std::move(settings));
    // The gift controller may be absent, unlike the services in `OnInit`; then the list simply
    // stays where it is.
    const auto* gifts = ProjectContext::GetInstance<MainMenuFreeGiftController>();
    if (gifts && gifts->ShowTooltipAndBadge()) {
        _view->Content().LayoutUpdated.Subscribe(this, &StoreFrontWindowTabbedController::OnLayoutUpdated);
    }
}

void StoreFrontWindowTabbedController::OnSubscribe() {
    _view->SubscribeTabBar({this, &StoreFrontWindowTabbedController::OnTabBarClick});
    StoreFrontWindowBase::OnSubscribe();
}

void StoreFrontWindowTabbedController::OnUnsubscribe() {
    // Drops a handler that is still waiting when the window goes before any layout was finished.
    // The view may already be gone by then.
    if (_view) _view->Content().LayoutUpdated.UnsubscribeAll(this);
}

void StoreFrontWindowTabbedController::OnLayoutUpdated() {
    // Unsubscribes first, because the event is raised at every rebuild and a later one would pull
    // the list away from where the player has scrolled.
    _view->Content().LayoutUpdated.UnsubscribeAll(this);
    _view->ScrollToFreeGift();
}

void StoreFrontWindowTabbedController::OnTabBarClick(kit::TabBarButtonType type) {
    // A tap on the store's own tab makes no click sound but still goes to the helper.
    if (type != StoreFrontWindowTabbedView::kStoreTab) _sounds->PlayButtonClick();
    _tabBarHelper->HandleTabBarClick(type, _manager);
}

void StoreFrontWindowTabbedController::Close() {
    ui::TransitionPtr transition;
    // On a tablet the transition stays null, and `Back` is called with that.
    if (!core::ScreenUtils::IsTablet()) {
        transition = std::make_shared<kit::QuilTransition>(kit::QuilTransitionType::Back,
                                                           kit::QuilTransitionDirection::UpToDown);
    }
    _manager->Back(std::move(transition));
}

}  // namespace veltrix::screens
