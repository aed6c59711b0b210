#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace veltrix::kit {

/// Reports the start and the end of a drag. It may share its node with a scroll view.
class DragListener : public Component, public IDragHandler {
public:
    /// With `startsAtOnce` the first move is a drag already, for an owner that has a threshold of its own.
    explicit DragListener(bool startsAtOnce = false) : _startsAtOnce(startsAtOnce) {}

    Event<> DragStarted;
    Event<> DragEnded;

    /// From the press to the pointer at the last of the two events, in screen pixels.
    Vec2 Travel() const { return _travel; }
    /// As judged at the start.
    bool IsHorizontal() const { return _isHorizontal; }

    void OnInitializePotentialDrag(PointerEvent& event) override {
        if (_startsAtOnce) event.useDragThreshold = false;
    }
    void OnBeginDrag(PointerEvent& event) override {
        _travel = event.position - event.pressPosition;
        _isHorizontal = std::abs(_travel.x) > std::abs(_travel.y);
        DragStarted.Raise();
    }
    void OnDrag(PointerEvent&) override {}
    void OnEndDrag(PointerEvent& event) override {
        _travel = event.position - event.pressPosition;
        DragEnded.Raise();
    }

private:
    bool _startsAtOnce;
    bool _isHorizontal = false;
    Vec2 _travel{0, 0};
};

}  // namespace veltrix::kit
