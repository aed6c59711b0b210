#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "levels/model/ArrowMechanic.h"
#include "screens/game/tutorials/WindowCloseAwaiter.h"

namespace veltrix::screens {

/// Shows the tutorial popups of a level's new mechanics one after another, once nothing but the game window is on top.
class MechanicTutorialQueue final : public Object {
public:
    explicit MechanicTutorialQueue(ui::IWindowsManager* windowsManager)
        : _windowsManager(windowsManager), _awaiter(windowsManager) {}

    /// Starts over with this list.
    void Run(std::vector<levels::ArrowMechanic> mechanics);
    void Stop();
    bool IsRunning() const { return _isRunning; }

private:
    void ShowNext();
    /// On the next animation update, rather than inside the close.
    void OnCurrentClosed();

    Ref<ui::IWindowsManager> _windowsManager;
    WindowCloseAwaiter _awaiter;
    std::vector<levels::ArrowMechanic> _queue;
    size_t _index = 0;
    bool _isRunning = false;
    Tween _nextCall;
};

}  // namespace veltrix::screens
