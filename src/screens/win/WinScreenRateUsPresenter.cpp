#include "screens/win/WinScreenRateUsPresenter.h"

#include "core/container/ProjectContext.h"
#include "platform/app/IQuilAppController.h"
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
    : _windowsManager(windowsManager), _rateUs(rateUs), _windowAwaiter(&windowsManager), _overlayAwaiter(appController) {}

bool WinScreenRateUsPresenter::IsRateUsWindow(const ui::IWindowController* window) {
    if (!window) return false;
    const std::string id = window->ScreenId();
    return id == "rate_us" || id == "rate_us_filtered" || id == "rate_us_feedback";
}

bool WinScreenRateUsPresenter::TryShow(Action onDismissed) {
    if (!_rateUs || !_rateUs->ShowRateDialog(_placement)) return false;
    if (IsRateUsWindow(_windowsManager->GetTop())) {
        _windowAwaiter.Await(IsRateUsWindow, std::move(onDismissed));
    } else {
        _overlayAwaiter.Await("rate_us", kNativeAppearTimeout, kNativeCloseTimeout, std::move(onDismissed));
    }
    return true;
}

void WinScreenRateUsPresenter::Stop() {
    _windowAwaiter.Stop();
    _overlayAwaiter.Stop();
}

}  // namespace veltrix::screens
