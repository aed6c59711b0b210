#include "driver/MainMenu.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "screens/menu/splash/BusyOverlayWindowController.h"
#include "screens/menu/splash/SplashWindowController.h"

namespace veltrix::driver {
namespace {

using namespace screens;

const Sample kSplash("splash_window", [](Driver& driver) {
    ui::IWindowsManager& windows = Windows(driver);
    // The splash hides without leaving the stack, because a change of scene normally follows it.
    windows.Open<SplashWindowController>(Action([] { ui::WindowsManager::Current()->Back(); }));
});

const Sample kMain("main_screen", OpenMainMenu);

const Sample kBusy("busy_screen", [](Driver& driver) { Windows(driver).Open<BusyOverlayWindowController>(true); });

}  // namespace
}  // namespace veltrix::driver
