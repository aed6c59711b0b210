/*
 * Tells which window is on top and whether it can take input, and runs the game until a given
 * screen gets there. The waits hand these queries to the driver as a condition, so the current
 * windows manager is asked again at each check and may change with the scene.
 */
#include "driver/Windows.h"

#include "desktop/DesktopPlatform.h"
#include "desktop/overlays/OverlayHost.h"
#include "driver/BoardPlay.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/input/EventSystem.h"
#include "ui/kit/fade/GlobalFade.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::driver {

namespace {

ui::IWindowController* TopWindow() {
    const ui::WindowsManager* windows = ui::WindowsManager::Current();
    return windows ? windows->GetTop() : nullptr;
}

}  // namespace

ui::WindowsManager& Windows(Driver& driver) {
    WaitForStartUp(driver);
    return *Ref(ui::WindowsManager::Current());
}

std::string TopScreen() {
    return TopWindow() ? TopWindow()->ScreenId() : std::string();
}

bool IsTopScreenReady() {
    // A fade blocks input in every state but Hidden, so a window still being revealed is not ready
    // yet.
    if (Scenes::IsLoading() || !EventSystem::Current().IsEnabled() || kit::InputLocker::IsLocked()) return false;
    if (const auto* fade = kit::GlobalFade::Instance(); fade && fade->State() != kit::FadeState::Hidden) return false;
    if (desktop::DesktopPlatform::Current().Overlays().Top()) return false;
    return TopWindow() && TopWindow()->IsSubscribed();
}

void WaitForScreen(Driver& driver, const std::string& screenId, double seconds) {
    driver.WaitUntil([&] { return IsTopScreenReady() && TopScreen() == screenId; }, screenId, seconds);
}

void WaitForWinScreen(Driver& driver, const std::string& screenId, double seconds) {
    const auto rating = [] { return TopScreen().starts_with("rate_us"); };
    driver.WaitUntil([&] { return IsTopScreenReady() && (TopScreen() == screenId || rating()); }, screenId, seconds);
    // Closed as a player would who does not want to rate now.
    if (rating()) Windows(driver).CloseTopmost(/*withOpenPrevious=*/true);
    // After the prompt this waits for the screen beneath it. The limit starts anew, so with 20
    // seconds the call can take up to 40.
    WaitForScreen(driver, screenId, seconds);
}

}  // namespace veltrix::driver
