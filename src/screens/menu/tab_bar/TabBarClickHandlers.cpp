#include "screens/menu/tab_bar/TabBarClickHandlers.h"

#include <stdexcept>

#include "core/container/ProjectContext.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/scenes/SceneHelper.h"
#include "screens/menu/main/MainMenuWindowController.h"
#include "screens/menu/me/MeWindowController.h"
#include "screens/menu/me/MeWindowHelper.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/purchases/ConfirmGrant.h"
#include "screens/store/window/StoreFrontWindowTabbedController.h"

namespace veltrix::screens {

using core::ProjectContext;
using kit::TabBarButtonType;
using namespace game_services;

namespace {

/// Brings a window that is in the stack to the top, and tells whether there was one.
bool ReturnTo(ui::IWindowsManager& windows, TypeKey type) {
    const ui::IWindowController* top = windows.GetTop();
    if (top && TypeKey::OfObject(*top).DerivesFrom(type)) return true;
    if (!windows.IsOpened(type)) return false;
    windows.BackToSelectWindow(type, {});
    return true;
}

void ShowMainMenu(ui::IWindowsManager& windows) {
    if (!ReturnTo(windows, TypeKey::Of<MainMenuWindowController>())) windows.Open<MainMenuWindowController>();
}

/// The other tabs' windows go back to the main menu. A scene that a click from the Game scene loaded has none yet,
/// and a back on the tab's window alone would leave the screen empty.
void OpenMainMenuUnder(ui::IWindowsManager& windows) {
    if (!windows.IsOpened<MainMenuWindowController>()) windows.Open<MainMenuWindowController>();
}

void ShowMe(ui::IWindowsManager& windows) {
    if (ReturnTo(windows, TypeKey::Of<MeWindowController>())) return;
    auto* helper = ProjectContext::GetInstance<MeWindowHelper>();
    if (!helper) return;
    OpenMainMenuUnder(windows);
    helper->OpenMeWindow(windows);
}

void ShowStore(ui::IWindowsManager& windows) {
    if (ReturnTo(windows, TypeKey::Of<StoreFrontWindowTabbedController>())) return;
    auto* storeFront = ProjectContext::GetInstance<StoreFrontController>();
    if (!storeFront) return;
    OpenMainMenuUnder(windows);
    storeFront->OpenStoreWindowTabbed(windows, "main_screen", {}, {}, &ConfirmGrant);
}

void ShowCalendar(ui::IWindowsManager& windows) {
    auto* dailyChallenge = ProjectContext::GetInstance<IDailyChallengeFacade>();
    // Only the opening asks for the daily challenge to be on; a calendar already in the stack is returned to.
    if (!dailyChallenge || ReturnTo(windows, dailyChallenge->CalendarWindowType())) return;
    if (!dailyChallenge->IsEnabled()) return;
    OpenMainMenuUnder(windows);
    dailyChallenge->OpenCalendar(daily_challenge::ShowCalendarPlacement::start_screen);
}

}  // namespace

ui::IWindowsManager& TabBarClickHandlerBase::WindowsManager() {
    if (!_windowsManager) _windowsManager = &ProjectContext::Require<ui::IWindowsManager>();
    return *_windowsManager;
}

void MainMenuTabBarClickHandler::HandleTabBarClick(TabBarButtonType buttonType, ui::IWindowsManager* windows) {
    ui::IWindowsManager& manager = windows ? *windows : WindowsManager();
    switch (buttonType) {
        case TabBarButtonType::Main: return ShowMainMenu(manager);
        case TabBarButtonType::DailyChallenge: return ShowCalendar(manager);
        case TabBarButtonType::CustomButton1: return ShowStore(manager);
        case TabBarButtonType::Me: return ShowMe(manager);
        default: throw std::out_of_range("buttonType");
    }
}

void RedirectTabBarClickHandler::HandleTabBarClick(TabBarButtonType buttonType, ui::IWindowsManager*) {
    const auto passOn = [buttonType] {
        if (auto* helper = ProjectContext::GetInstance<TabBarHelper>()) helper->HandleTabBarClick(buttonType, nullptr);
    };
    // This handler ends with its scene, before the click is passed on.
    SceneHelper::LoadScene(ProjectScenes::Menu, {Owner::Forever(), passOn});
}

}  // namespace veltrix::screens
