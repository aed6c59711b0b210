/*
 * Takes the start window from its opening to its end. `Open` stores the action to run afterwards
 * and resets the leaving flag; once the show has completed, `OnShow` goes on to the permission
 * request. The answer and the timeout both lead to `Hide()`, which passes the stored action to the
 * base class's hide.
 */
#include "screens/menu/splash/SplashWindowController.h"

#include "core/container/ProjectContext.h"
#include "game_services/Constants.h"
#include "game_services/notifications/LocalNotificationScheduler.h"

namespace veltrix::screens {

std::string SplashWindowController::ScreenId() const {
    return game_services::constants::screen_id::kSplash;
}

void SplashWindowController::Open(Action onShowPerformed) {
    _onShowPerformed = std::move(onShowPerformed);
    _isLeaving = false;
}

void SplashWindowController::OnShow(bool playAnimation, Action onComplete) {
    const auto shown = [this, onComplete] {
        onComplete();
        RequestPermissions();
    };
    AbstractWindowController::OnShow(playAnimation, {this, shown});
}

void SplashWindowController::RequestPermissions() {
    const Action hide{this, [this] { Hide(); }};
    // A platform that never answers must not keep the player out of the game.
    _timeout = CallAfter(kPermissionTimeout, hide);
    if (auto* scheduler = core::ProjectContext::GetInstance<game_services::LocalNotificationScheduler>()) {
        // The timeout is already set here, so even an answer that comes within this call finds a
        // handle to stop.
        scheduler->RequestPermissions(hide);
    }
}

void SplashWindowController::Hide() {
    // `exchange` returns the old flag: the first caller reads false and goes on, the later one
    // reads true and stops.
    if (std::exchange(_isLeaving, true)) return;
    _timeout.Stop();
    Hide(/*beforePopup=*/false, /*playAnimation=*/true, _onShowPerformed);
}

}  // namespace veltrix::screens
