#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/base/Namespace.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/input/PointerEvent.h"

namespace veltrix::board {

/// Whether a click launches an arrow or picks one to erase.
enum class GestureMode : int32_t { Default = 0, Eraser = 1 };

struct GestureSettings {
    /// Seconds from which a press is a hold.
    float holdTime = 0.5f;
    /// A release this far from the press is no click. In points, so that it is the same finger travel at every
    /// pixel density; on a screen of one pixel a point it is the 10 pixels of a board set up in pixels.
    float minDragDistance = 10;
};

/// Turns fingers, the mouse and its wheel into the board's gestures. Its node needs a graphic that catches pointers,
/// and all points are in that node's space. While disabled it raises nothing. The engine maps a screen point to a node
/// without a camera, so there is no press or canvas camera to keep, and none to warn about when missing. Its touches
/// are all fingers (it reports no pens), so every touch counts towards a pinch.
class GestureHandler : public Component, public IPressHandler, public IDragHandler, public IScrollHandler {
public:
    explicit GestureHandler(GestureSettings settings = {}) : _settings(settings) {}

    Event<Vec2, GestureMode> OnClick;
    /// Once for a press, with its point.
    Event<Vec2> OnHold;
    /// Of one finger, or of the midpoint of two.
    Event<Vec2> OnDragDelta;
    /// Above 1 enlarges the board.
    Event<float> OnZoom;
    Event<> OnZoomFinished;
    /// The tracked pointer was released.
    Event<> OnInteractionEnd;

    GestureMode GetGestureMode() const { return _gestureMode; }
    void SetGestureMode(GestureMode mode) { _gestureMode = mode; }
    Vec2 LocalToWorldPoint(Vec2 local) const { return GetNode()->TransformPoint(local); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

private:
    void Update() override;
    void UpdatePinch(const Touch& first, const Touch& second);
    void UpdateHold();
    void TakePress(const PointerEvent& event);
    void StartZoom();
    void EndInteraction();
    bool IsClick(const PointerEvent& release) const;
    bool IsPointerOver(Vec2 screenPoint) const;
    Vec2 ToLocal(Vec2 screenPoint) const;

    GestureSettings _settings;
    GestureMode _gestureMode = GestureMode::Default;
    std::optional<int> _activePointerId;
    Vec2 _pointerDownPos{0, 0};
    double _pointerDownTime = 0;
    bool _isDragging = false;
    bool _isHolding = false;
    bool _isScaling = false;
};

}  // namespace veltrix::board
