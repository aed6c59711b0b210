#pragma once

#include "engine/base/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace veltrix::engine {

/// A control that is tapped. It needs a graphic that catches pointers on its node or under it.
class Button : public Selectable, public IClickHandler {
public:
    Event<> Clicked;

    void OnPointerClick(PointerEvent&) override {
        if (IsActiveAndEnabled() && IsInteractable()) Clicked.Raise();
    }
};

}  // namespace veltrix::engine
