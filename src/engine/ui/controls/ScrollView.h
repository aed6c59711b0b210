#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"
#include "engine/ui/layout/LayoutTypes.h"

namespace veltrix::engine {

class Scrollbar;

/// What happens at the content's ends.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Moves a content node inside a viewport by drags, inertia and the wheel. Clipping is a mask's job.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    /// With the normalized position, in the late update of each frame in which the content moved or a size changed.
    Event<Vec2> ValueChanged;
    Event<> DragStarted;
    Event<> DragEnded;

    /// So that a resting list draws no frames.
    static constexpr float kDefaultRestSpeed = 4;
    static constexpr float kDefaultVelocityResponse = 20;

    Node* Content() const;
    void SetContent(Node* content);
    /// The view's own node, until one is set.
    Node* Viewport() const;
    void SetViewport(Node* viewport);

    bool ScrollsHorizontally() const { return _scrolls[0]; }
    bool ScrollsVertically() const { return _scrolls[1]; }
    void SetHorizontal(bool scrolls) { _scrolls[0] = scrolls; }
    void SetVertical(bool scrolls) { _scrolls[1] = scrolls; }

    ScrollMovement Movement() const { return _movement; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }
    /// Roughly the seconds that the way back from beyond an end takes.
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool HasInertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    /// The fraction of the speed that is left after a second.
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    /// Units per notch.
    void SetWheelStep(float step) { _wheelStep = step; }
    /// A coasting content stops below this speed, in units a second.
    void SetRestSpeed(float speed) { _restSpeed = speed; }
    /// How fast, per second, the speed taken from a drag follows the finger.
    void SetVelocityResponse(float perSecond) { _velocityResponse = perSecond; }
    /// On, as it starts, a drag in a direction that it does not scroll goes to the next drag handler above, if any.
    void SetForwardsCrossDrags(bool forwards) { _forwardsCrossDrags = forwards; }
    /// The bar is hidden while all the content fits.
    Scrollbar* GetScrollbar(Axis axis) const;
    void SetScrollbar(Axis axis, Scrollbar* bar);

    /// 0 shows the content's left or bottom end, 1 its right or top end; beyond them while it is stretched. Content
    /// that fits is at the left and the top. Setting it settles pending layout first and stops the movement.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(Axis::Horizontal, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(Axis::Vertical, position); }

    /// Of the content, in units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }

    // Other handlers may pass a drag on through these.
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    /// Every move of the content comes through here.
    virtual void SetContentPosition(Vec2 anchoredPosition);

    void LateUpdate() override;
    /// While it is dragged, coasts or springs back.
    bool NeedsEveryFrame() const override;
    void OnDisable() override;

private:
    /// The viewport, and the content grown to at least its size, both in the viewport's space.
    struct Extents {
        Rect view;
        Rect content;

        bool operator==(const Extents&) const = default;
    };

    bool Scrolls(Axis axis) const { return _scrolls[static_cast<int>(axis)]; }
    Extents Measure() const;
    Vec2 WayBack(Vec2 afterMove) const;
    void SetNormalizedPosition(Axis axis, float position);
    bool ForwardCrossDrag(PointerEvent& event);
    void Coast(float deltaTime);
    void UpdateScrollbars(const Extents& extents);

    Ref<Node> _content;
    Ref<Node> _viewport;
    Ref<Scrollbar> _scrollbars[2];
    bool _scrolls[2] = {true, true};
    ScrollMovement _movement = ScrollMovement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _wheelStep = 48;
    float _restSpeed = kDefaultRestSpeed;
    float _velocityResponse = kDefaultVelocityResponse;
    bool _forwardsCrossDrags = true;

    bool _dragging = false;
    int _dragPointerId = 0;
    Vec2 _dragStartPointer{0, 0};
    Vec2 _dragStartContent{0, 0};
    Vec2 _velocity{0, 0};
    Vec2 _previousPosition{0, 0};
    Extents _previousExtents;
};

}  // namespace veltrix::engine
