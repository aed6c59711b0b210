#pragma once

#include "game_services/features/IRateUs.h"
#include "screens/game/tutorials/WindowCloseAwaiter.h"
#include "ui/kit/input/NativeOverlayAwaiter.h"

namespace veltrix::screens {

/// Asks for a rating on the win screen, and waits until the game's own windows or the system's dialog are gone.
class WinScreenRateUsPresenter final : public Object {
public:
    explicit WinScreenRateUsPresenter(ui::IWindowsManager& windowsManager);
    WinScreenRateUsPresenter(ui::IWindowsManager& windowsManager, game_services::IRateUs* rateUs,
                             platform::IQuilAppController* appController);

    static bool IsRateUsWindow(const ui::IWindowController* window);

    void SetPlacement(game_services::RateUsPlacement placement) { _placement = placement; }
    /// Tells whether a dialog opened; only then is `onDismissed` called.
    bool TryShow(Action onDismissed);
    /// `onDismissed` is then never called.
    void Stop();
    void Dispose() { Stop(); }

private:
    void AwaitWindows(Action onDismissed);

    Ref<ui::IWindowsManager> _windowsManager;
    Ref<game_services::IRateUs> _rateUs;
    WindowCloseAwaiter _windowAwaiter;
    kit::NativeOverlayAwaiter _overlayAwaiter;
    RoutineHandle _nextLook;
    game_services::RateUsPlacement _placement = game_services::RateUsPlacement::core;
};

}  // namespace veltrix::screens
