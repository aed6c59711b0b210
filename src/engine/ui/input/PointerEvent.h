#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

// A component takes pointer events by implementing these interfaces. An event goes to the enabled handlers of the
// nearest node, from the graphic that was hit upwards, that has any.
namespace veltrix::engine {

class Node;

/// One finger from press to release, or one turn of the wheel. Positions are screen pixels from the lower left;
/// `ScreenToLocal` takes them into a node.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0, 0};
    /// Since the previous frame.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    /// Notches; positive is away from the user.
    float wheel = 0;

    /// The topmost graphic's node under the pointer, now and at the press.
    Ref<Node> hit;
    Ref<Node> pressHit;
    /// Who got the press, and who gets the drag; a handler may hand the drag to another node.
    Ref<Node> pressTarget;
    Ref<Node> dragTarget;

    bool dragging = false;
    /// Cleared, the drag begins with the first move.
    bool useDragThreshold = true;
    /// Cleared, the release is no click.
    bool eligibleForClick = true;
};

class IPressHandler {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;
    /// At the release wherever it is, or earlier when another node's drag takes the pointer.
    virtual void OnPointerUp(PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    /// After a press and a release on the same handler.
    virtual void OnPointerClick(PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

/// Unlike the others, this goes to every node from the hit upwards. A finger enters as it presses and exits as it
/// lifts.
class IHoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent& event) = 0;

protected:
    ~IHoverHandler() = default;
};

class IDragHandler {
public:
    /// At the press, which may or may not become a drag.
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    /// In each frame in which the pointer moved.
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(PointerEvent& event) = 0;

protected:
    ~IScrollHandler() = default;
};

/// A press selects the nearest of these, and deselects any other.
class ISelectHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    ~ISelectHandler() = default;
};

}  // namespace veltrix::engine
