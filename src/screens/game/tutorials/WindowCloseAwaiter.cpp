/*
 * Holds one test and one action at a time; a close event runs the action only when the closed
 * window passes the test and the new top does not.
 */
#include "screens/game/tutorials/WindowCloseAwaiter.h"

namespace veltrix::screens {

void WindowCloseAwaiter::Await(Test isAwaitedWindow, Action onClosed) {
    Stop();
    if (!_windowsManager || !isAwaitedWindow(_windowsManager->GetTop())) {
        if (onClosed) onClosed();
        return;
    }
    _isAwaitedWindow = std::move(isAwaitedWindow);
    _onClosed = std::move(onClosed);
    _windowsManager->WindowClosed().Subscribe(this, &WindowCloseAwaiter::OnWindowClosed);
}

void WindowCloseAwaiter::Stop() {
    _isAwaitedWindow = nullptr;
    _onClosed = nullptr;
    if (_windowsManager) _windowsManager->WindowClosed().UnsubscribeAll(this);
}

void WindowCloseAwaiter::OnWindowClosed(ui::IWindowController& closed) {
    if (!_isAwaitedWindow || !_isAwaitedWindow(&closed) || _isAwaitedWindow(_windowsManager->GetTop())) return;
    // Copied because Stop clears the field; stopping first lets the action start a new wait that
    // survives.
    const Action onClosed = _onClosed;
    Stop();
    if (onClosed) onClosed();
}

}  // namespace veltrix::screens
