#pragma once

#include <vector>

#include "engine/base/Problems.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/input/PointerEvent.h"

namespace veltrix::engine {

/// Turns touches and the wheel into pointer events, at the start of each frame.
class EventSystem : public Object {
public:
    /// In points.
    static constexpr float kDragThreshold = 10;

    /// Use `Current`.
    EventSystem();
    static EventSystem& Current();

    /// Off, nothing gets events, and presses under way end without a click.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    /// Off, a finger is ignored when another is already down.
    bool IsMultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    /// The node of the topmost graphic that catches a pointer at this screen point, or null.
    Node* Raycast(Vec2 screenPoint) const;
    /// All of them, topmost first.
    std::vector<Node*> RaycastAll(Vec2 screenPoint) const;

    Node* Selected() const { return _selected; }
    /// Null clears the selection.
    void SetSelected(Node* node);

    /// The nearest node from this one upwards with an enabled handler. Accepts null.
    template <class Handler>
    static Node* FindHandler(Node* node) {
        for (; node; node = node->Parent()) {
            for (Component* component : node->Components()) {
                if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) return node;
            }
        }
        return nullptr;
    }

    /// Calls the node's enabled handlers: `Send(node, &IClickHandler::OnPointerClick, event)`. Accepts null.
    template <class Handler, class... Params, class... Args>
    static void Send(Ref<Node> node, void (Handler::*method)(Params...), Args&... args) {
        for (size_t i = 0; node && i < node->Components().size(); ++i) {
            Component* component = node->Components()[i];
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler && component->IsActiveAndEnabled()) Guarded([&] { (handler->*method)(args...); });
        }
    }

private:
    struct Pointer {
        PointerEvent event;
        Ref<Node> clickTarget;
        std::vector<Ref<Node>> hovered;
    };

    void Process();
    void Press(const Touch& touch);
    void Move(Pointer& pointer, Vec2 position);
    void Release(Pointer& pointer, bool canceled);
    void Hover(Pointer& pointer, Node* hit);
    void Scroll();

    std::vector<Pointer> _pointers;
    Ref<Node> _selected;
    bool _enabled = true;
    bool _multiTouch = true;
};

}  // namespace veltrix::engine
