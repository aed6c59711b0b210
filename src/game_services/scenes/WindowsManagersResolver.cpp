/*
 * Reports a screen id to the native side when a window opens, and repeats the last one when the
 * app returns to the foreground.
 */
#include "game_services/scenes/WindowsManagersResolver.h"

#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::game_services {

void WindowsManagersResolver::SetActiveScreenToModule(std::string screenId) {
    _utils->SetActiveScreenToModule(screenId, true);
    // Moved last, because the call above still reads it.
    _lastRegisteredScreenId = std::move(screenId);
}

void WindowsManagersResolver::OnInitialize() {
    ui::WindowsManager::OpenWindowStatic().Subscribe(this, [this](ui::IWindowController& window, ui::IWindowsManager&) {
        SetActiveScreenToModule(window.ScreenId());
    });
    _appController->AppStateChanged.Subscribe(this, [this](platform::QuilAppState state) {
        // The parameter is taken by value, so the member is copied first and the move back does
        // not empty it.
        if (state == platform::QuilAppState::foreground) SetActiveScreenToModule(_lastRegisteredScreenId);
    });
    SetInitialized();
}

}  // namespace veltrix::game_services
