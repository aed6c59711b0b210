/*
 * Opens the rating dialog and finds out when it is gone. A rating window of the game is watched
 * through the windows manager until none is on top; anything else is taken for a system dialog and
 * left to the overlay awaiter.
 */
#include "screens/win/WinScreenRateUsPresenter.h"

#include "core/container/ProjectContext.h"
#include "platform/app/IQuilAppController.h"
#include "screens/win/rate_us/windows/RateUsWindowBase.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::screens {

using core::ProjectContext;

namespace {

constexpr float kNativeAppearTimeout = 2;
constexpr float kNativeCloseTimeout = 30;

}  // namespace

WinScreenRateUsPresenter::WinScreenRateUsPresenter(ui::IWindowsManager& windowsManager)
    : WinScreenRateUsPresenter(windowsManager, ProjectContext::GetInstance<game_services::IRateUs>(),
                               ProjectContext::GetInstance<platform::IQuilAppController>()) {}

WinScreenRateUsPresenter::WinScreenRateUsPresenter(ui::IWindowsManager& windowsManager, game_services::IRateUs* rateUs,
                                                   platform::IQuilAppController* appController)
    : _windowsManager(windowsManager),
      _rateUs(rateUs),
      _windowAwaiter(&windowsManager),
      _overlayAwaiter(appController) {}

// A null window gives false, since a `dynamic_cast` of null is null.
bool WinScreenRateUsPresenter::IsRateUsWindow(const ui::IWindowController* window) {
    return dynamic_cast<const IRateUsWindow*>(window) != nullptr;
}

bool WinScreenRateUsPresenter::TryShow(Action onDismissed) {
    if (!_rateUs || !_rateUs->ShowRateDialog(_placement)) return false;
    // Asked after `ShowRateDialog`, since only a window already on top by now takes this branch.
    if (IsRateUsWindow(_windowsManager->GetTop())) {
        AwaitWindows(std::move(onDismissed));
    } else {
        _overlayAwaiter.Await("rate_us", kNativeAppearTimeout, kNativeCloseTimeout, std::move(onDismissed));
    }
    return true;
}

// If window A closes and B opens, the next look finds B and waits anew; once B has closed too, the
// look after it calls `onDismissed`.
void WinScreenRateUsPresenter::AwaitWindows(Action onDismissed) {
    if (!IsRateUsWindow(_windowsManager->GetTop())) return onDismissed();
    // One window may close only to open the next, so look again a frame later.
    const Action lookAgain{this, [this, onDismissed] { AwaitWindows(onDismissed); }};
    // The handle lets `Stop` cancel a look that is due after the awaiter has already fired.
    _windowAwaiter.Await(IsRateUsWindow, {this, [this, lookAgain] { _nextLook = CallNextFrame(lookAgain); }});
}

void WinScreenRateUsPresenter::Stop() {
    _nextLook.Stop();
    _windowAwaiter.Stop();
    _overlayAwaiter.Stop();
}

}  // namespace veltrix::screens
