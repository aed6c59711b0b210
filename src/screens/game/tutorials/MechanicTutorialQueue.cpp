/*
 * Walks a list of mechanics, opening one popup at a time and waiting for it to close before the
 * next. Run drops any earlier list and first waits until the game window, or nothing, is on top.
 * Stop clears the wait, the delayed call and the list together, and ShowNext ends there itself
 * once the list runs out.
 */
#include "screens/game/tutorials/MechanicTutorialQueue.h"

#include "engine/tween/Tweens.h"
#include "screens/game/tutorials/MechanicTutorialWindowController.h"
#include "screens/game/window/GameWindowController.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::screens {
namespace {

bool IsNotGameWindow(ui::IWindowController* top) {
    return top && !dynamic_cast<GameWindowController*>(top);
}

bool IsMechanicTutorial(ui::IWindowController* top) {
    return dynamic_cast<MechanicTutorialWindowController*>(top) != nullptr;
}

}  // namespace

void MechanicTutorialQueue::Run(std::vector<levels::ArrowMechanic> mechanics) {
    Stop();
    if (mechanics.empty() || !_windowsManager) return;
    _queue = std::move(mechanics);
    _index = 0;
    _isRunning = true;
    _awaiter.Await(&IsNotGameWindow, {this, &MechanicTutorialQueue::ShowNext});
}

void MechanicTutorialQueue::ShowNext() {
    while (_isRunning && _index < _queue.size()) {
        // The index moves on before the open attempt, so a mechanic without content is passed over
        // instead of being tried again.
        const levels::ArrowMechanic mechanic = _queue[_index++];
        if (MechanicTutorialWindowController::TryOpen(_windowsManager, mechanic, {}, true)) {
            _awaiter.Await(&IsMechanicTutorial, {this, &MechanicTutorialQueue::OnCurrentClosed});
            return;
        }
    }
    Stop();
}

void MechanicTutorialQueue::OnCurrentClosed() {
    _nextCall.Kill();
    auto* manager = dynamic_cast<ui::WindowsManager*>(_windowsManager.Get());
    const Owner link = manager ? Owner(manager) : Owner(this);
    _nextCall = tween::DelayedCall(link, 0, this, &MechanicTutorialQueue::ShowNext).SetRealTime(true);
}

void MechanicTutorialQueue::Stop() {
    _awaiter.Stop();
    _nextCall.Kill();
    _queue.clear();
    _index = 0;
    _isRunning = false;
}

}  // namespace veltrix::screens
