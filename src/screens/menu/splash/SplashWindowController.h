#pragma once

#include "screens/menu/splash/SplashWindowView.h"
#include "ui/framework/windows/AbstractWindowController.h"

namespace veltrix::screens {

/// The first window of a run. It shows the logo, asks for the notification permission, hides, and then runs the action
/// that it was opened with.
class SplashWindowController final : public ui::AbstractWindowController<SplashWindowView>, public ui::IOpen<Action> {
public:
    /// Seconds of running time that the permission's answer is waited for.
    static constexpr double kPermissionTimeout = 10;

    std::string ScreenId() const override;
    void Open(Action onShowPerformed) override;

    using AbstractWindowController::Hide;
    /// Only the first call of an opening counts.
    void Hide();

private:
    void OnShow(bool playAnimation, Action onComplete) override;
    void RequestPermissions();

    Action _onShowPerformed;
    RoutineHandle _timeout;
    bool _isLeaving = false;
};

}  // namespace veltrix::screens
