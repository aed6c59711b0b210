#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "driver/MainMenu.h"
#include "driver/Sample.h"
#include "screens/menu/about/AboutWindowController.h"
#include "screens/menu/me/MeWindowHelper.h"
#include "screens/menu/options/ActionSheetWindowController.h"
#include "screens/menu/options/OptionsWindowController.h"
#include "screens/menu/settings/LegacySettingsWindowController.h"
#include "screens/menu/settings/SettingsWindowController.h"

namespace veltrix::driver {
namespace {

void OpenOptions(Driver& driver) {
    OpenMainMenu(driver);
    screens::OptionsWindowController::Present(Windows(driver));
    WaitForScreen(driver, "options");
}

template <class Page>
void OpenPage(Driver& driver) {
    OpenOptions(driver);
    Windows(driver).Open<Page>(screens::table_transitions::PushPage(), Windows(driver).IsTopPopup());
}

const Sample kMe("me", [](Driver& driver) {
    OpenMainMenu(driver);
    core::ProjectContext::Require<screens::MeWindowHelper>().OpenMeWindow(Windows(driver));
});
const Sample kActionSheet("select_difficulty", [](Driver& driver) {
    OpenMainMenu(driver);
    Windows(driver).Open<screens::ActionSheetWindowController>(screens::ActionSheetData{}, /*isPopup=*/true);
});
const Sample kOptions("options", &OpenOptions);
const Sample kSettings("settings", &OpenPage<screens::SettingsWindowController>);
const Sample kAbout("about", &OpenPage<screens::AboutWindowController>);
const Sample kLegacySettings("legacy_settings", [](Driver& driver) {
    OpenMainMenu(driver);
    Windows(driver).Open<screens::LegacySettingsWindowController>(
        screens::LegacySettingsData{}, screens::table_transitions::Present(), core::ScreenUtils::IsTablet());
});

}  // namespace
}  // namespace veltrix::driver
