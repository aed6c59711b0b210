/*
 * Opens the options screen, the pages pushed from it, and the windows that stand over the main
 * menu. Each sample begins at the main menu, so it looks the same whatever was open before. Pages
 * go through `OpenOptions` first, as they are pushed over it.
 */
#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "driver/MainMenu.h"
#include "driver/Sample.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiInspector.h"
#include "engine/ui/canvas/Canvas.h"
#include "screens/menu/about/AboutWindowController.h"
#include "screens/menu/me/MeWindowHelper.h"
#include "screens/menu/options/ActionSheetWindowController.h"
#include "screens/menu/options/OptionsWindowController.h"
#include "screens/menu/settings/LegacySettingsWindowController.h"
#include "screens/menu/settings/SettingsWindowController.h"

namespace veltrix::driver {
namespace {

// Waits until the options are on top, because `OpenPage` then asks the windows manager about the
// topmost window.
void OpenOptions(Driver& driver) {
    OpenMainMenu(driver);
    screens::OptionsWindowController::Present(Windows(driver));
    WaitForScreen(driver, "options");
}

template <class Page>
void OpenPage(Driver& driver) {
    OpenOptions(driver);
    // The page takes over the popup state of the options below it, so both are shown in the same
    // manner.
    Windows(driver).Open<Page>(screens::table_transitions::PushPage(), Windows(driver).IsTopPopup());
}

/// On tablets the sheet stands over the button it asks about, as over the calendar's play button: 0.7 of the button's
/// height above its centre. Phones show it from the bottom edge.
Vec2 AnchorOverMainButton() {
    // Gives the zero vector on phones, with no canvas showing, or when neither button is found.
    const std::vector<Canvas*> canvases = Canvas::Showing();
    if (!core::ScreenUtils::IsTablet() || canvases.empty()) return {0, 0};
    for (const UiItem& item : InspectUi()) {
        if (item.key != "main_screen_button_new_game" && item.key != "main_screen_button_continue_game") continue;
        // Here y grows downwards, so taking away moves up: a centre at 600 with a height of 50
        // gives 565.
        const Vec2 point{item.rect.Center().x, item.rect.Center().y - 0.7f * item.rect.height};
        const float scale = Screen::Scale();
        // Scales to pixels and turns y over, as the canvas counts from the bottom: at scale 2 on a
        // screen 2000 high, 565 becomes 2000 - 1130 = 870.
        return canvases.front()->ScreenToWorld({point.x * scale, Screen::Height() - point.y * scale});
    }
    return {0, 0};
}

const Sample kMe("me", [](Driver& driver) {
    OpenMainMenu(driver);
    core::ProjectContext::Require<screens::MeWindowHelper>().OpenMeWindow(Windows(driver));
});
const Sample kActionSheet("select_difficulty", [](Driver& driver) {
    OpenMainMenu(driver);
    // The anchor is looked up only now, with the main menu open, since it searches the buttons on
    // screen.
    Windows(driver).Open<screens::ActionSheetWindowController>(
        screens::ActionSheetData{.worldPosition = AnchorOverMainButton()}, /*isPopup=*/true);
});
const Sample kOptions("options", &OpenOptions);
const Sample kSettings("settings", &OpenPage<screens::SettingsWindowController>);
const Sample kAbout("about", &OpenPage<screens::AboutWindowController>);
// Stands over the main menu itself and not over the options; only tablets show it as a popup.
const Sample kLegacySettings("legacy_settings", [](Driver& driver) {
    OpenMainMenu(driver);
    Windows(driver).Open<screens::LegacySettingsWindowController>(
        screens::LegacySettingsData{}, screens::table_transitions::Present(), core::ScreenUtils::IsTablet());
});

}  // namespace
}  // namespace veltrix::driver
