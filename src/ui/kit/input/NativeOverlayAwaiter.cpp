/*
 * Waits in two stages, first for the application to lose focus and then to regain it, each with
 * its own deadline. A routine polls the focus once a frame, while the focus event sets flags that
 * keep a change which came and went between two polls.
 */
#include "ui/kit/input/NativeOverlayAwaiter.h"

#include "core/runtime/RoutineManager.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"

namespace veltrix::kit {

void NativeOverlayAwaiter::Await(std::string_view, float appearTimeout, float closeTimeout, Action onCompleted) {
    Stop();
    _isFocusLost = false;
    _isFocusRestored = false;
    // With no controller to listen to, or no manager to run the routine, the wait counts as
    // completed at once.
    if (!_quilAppController || !core::RoutineManager::Instance()) return onCompleted();

    _quilAppController->EngineFocusChanged.Subscribe(this, &NativeOverlayAwaiter::OnEngineFocusChanged);
    const RoutineHandle wait = core::RoutineManager::StartCor(WaitForOverlay(appearTimeout, closeTimeout, onCompleted));
    // A wait that ended at once may have started another, or destroyed this.
    if (wait.IsRunning()) _waitRoutine = wait;
}

void NativeOverlayAwaiter::Stop() {
    if (_quilAppController) _quilAppController->EngineFocusChanged.UnsubscribeAll(this);
    std::exchange(_waitRoutine, {}).Stop();
}

Routine NativeOverlayAwaiter::WaitForOverlay(float appearTimeout, float closeTimeout, Action onCompleted) {
    const double appearDeadline = Time::RealNow() + appearTimeout;
    while (!IsFocusLost() && Time::RealNow() < appearDeadline) co_await NextFrame();

    if (IsFocusLost()) {
        // The second deadline starts at the loss of focus. With timeouts of 2 and 60 seconds, a
        // loss after 1 second ends the wait by about 61, and no loss ends it at about 2.
        const double closeDeadline = Time::RealNow() + closeTimeout;
        while (!IsFocusRestored() && Time::RealNow() < closeDeadline) co_await NextFrame();
    }

    // The handle is emptied first so that Stop only unsubscribes and does not stop the routine it
    // is called from. The callback comes last, because it may start a new wait that a later Stop
    // would cancel.
    _waitRoutine = {};
    Stop();
    onCompleted();
}

void NativeOverlayAwaiter::OnEngineFocusChanged(bool hasFocus) {
    if (hasFocus) {
        // Gaining focus counts as a return only after a loss has been seen.
        _isFocusRestored = _isFocusLost;
    } else {
        _isFocusLost = true;
    }
}

bool NativeOverlayAwaiter::IsFocusLost() const {
    return _isFocusLost || !Application::IsFocused();
}

bool NativeOverlayAwaiter::IsFocusRestored() const {
    return _isFocusRestored || Application::IsFocused();
}

}  // namespace veltrix::kit
