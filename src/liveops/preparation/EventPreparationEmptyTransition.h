#pragma once

#include "engine/base/Callback.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::preparation {

/// A window transition that completes at once and does nothing else: it closes a promo popup under a finished event,
/// and the event screen goes back through it before opening the start screen.
class EventPreparationEmptyTransition final : public ui::IWindowTransition {
public:
    void Transition(Node*, Node*, Action onComplete) override { onComplete(); }
};

}  // namespace veltrix::preparation
