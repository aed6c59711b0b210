#pragma once

#include <functional>

#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::screens {

/// Waits until the windows of a kind have left the top of the stack, and then runs one action.
class WindowCloseAwaiter final : public Object {
public:
    /// Is given null when no window is open.
    using Test = std::function<bool(ui::IWindowController*)>;

    /// Accepts null, and then never waits.
    explicit WindowCloseAwaiter(ui::IWindowsManager* windowsManager) : _windowsManager(windowsManager) {}

    /// Replaces an earlier wait. Runs the action at once unless such a window is on top.
    void Await(Test isAwaitedWindow, Action onClosed);
    void Stop();

private:
    void OnWindowClosed(ui::IWindowController& closed);

    Ref<ui::IWindowsManager> _windowsManager;
    Test _isAwaitedWindow;
    Action _onClosed;
};

}  // namespace veltrix::screens
