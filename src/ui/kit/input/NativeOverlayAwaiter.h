#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::kit {

/// Waits for a screen that the system draws, such as an ad, to take the focus and give it back.
class NativeOverlayAwaiter : public Object {
public:
    explicit NativeOverlayAwaiter(platform::IQuilAppController* appController) : _quilAppController(appController) {}

    /// Replaces any wait in progress. Calls back once: when the overlay has closed, or either time is up.
    void Await(std::string_view label, float appearTimeout, float closeTimeout, Action onCompleted);
    /// The pending completion is never called.
    void Stop();
    void Dispose() { Stop(); }

private:
    Routine WaitForOverlay(float appearTimeout, float closeTimeout, Action onCompleted);
    void OnEngineFocusChanged(bool hasFocus);
    bool IsFocusLost() const;
    bool IsFocusRestored() const;

    Ref<platform::IQuilAppController> _quilAppController;
    RoutineHandle _waitRoutine;
    bool _isFocusLost = false;
    bool _isFocusRestored = false;
};

}  // namespace veltrix::kit
