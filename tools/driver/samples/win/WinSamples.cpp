/*
 * Defines samples for the win screen, the coin window and the achievements screen. The win samples
 * drive a real level from start to solution through driver commands, then close an overlay that
 * covers the result.
 */
#include "core/container/ProjectContext.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/overlays/OverlayHost.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "game_services/features/IAchievementsWrapper.h"

namespace veltrix::driver {
namespace {

/// The miniature is the board's own picture, so the level is really played.
void WinLevel(Driver& driver, int level) {
    // Progress is the number before the level to play: level 8 needs "progress 7".
    Run(driver, "progress " + std::to_string(level - 1));
    Run(driver, "start");
    Run(driver, "solve");
    WaitForScreen(driver, "win_screen");
    desktop::OverlayHost& overlays = desktop::DesktopPlatform::Current().Overlays();
    driver.Step();
    // With no overlay open, Top() gives null and nothing is closed. The id is copied, so the
    // argument does not depend on the overlay while it closes.
    if (const desktop::Overlay* ad = overlays.Top()) overlays.Close(std::string(ad->id));
}

const Sample kWin("win_screen", [](Driver& driver) { WinLevel(driver, 8); });
const Sample kWinWithoutMechanic("win_screen_early", [](Driver& driver) { WinLevel(driver, 2); });
const Sample kWinUnlock("win_screen_unlock", [](Driver& driver) { WinLevel(driver, 14); });

const Sample kDoubleCoins("flying_coin_window", [](Driver& driver) {
    WinLevel(driver, 10);
    WaitForScreen(driver, "flying_coin_window");
});
const Sample kAchievements("achievements", [](Driver& driver) {
    core::ProjectContext::Require<game_services::IAchievementsWrapper>().ShowAchievementsUI();
    driver.Step();
});

}  // namespace
}  // namespace veltrix::driver
