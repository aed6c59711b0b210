/*
 * Follows each finger from press to release and turns it into events for the nodes under it. Once
 * a frame, known pointers are moved or released first, then new touches are pressed, and the wheel
 * comes last. A raycast finds the node that is hit, and the nearest ancestor with a fitting
 * handler gets the event. The targets for click, press and drag are chosen at the press and kept
 * with the pointer, so a drag goes on reaching its target after the finger has left it.
 */
#include "engine/ui/input/EventSystem.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::engine {

EventSystem::EventSystem() {
    Engine::EveryFrame(FramePhase::Input, {this, &EventSystem::Process});
}

EventSystem& EventSystem::Current() {
    return Engine::State<EventSystem>();
}

Node* EventSystem::Raycast(Vec2 screenPoint) const {
    const std::vector<Node*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Node*> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<Node*> hits;
    for (Canvas* canvas : Canvas::Showing()) {
        const Vec2 world = canvas->ScreenToWorld(screenPoint);
        const auto test = [&](const PlacedGraphic& placed) {
            if (!placed.catchesPointers || !placed.graphic->IsRaycastTarget()) return;
            Node* node = placed.graphic->GetNode();
            // A node scaled to zero has no inverse transform to test the point with.
            const bool isCollapsed = node->LocalToWorld().Determinant() == 0;
            if (!isCollapsed && placed.graphic->IsHit(node->InverseTransformPoint(world))) hits.push_back(node);
        };
        canvas->ForEachGraphic(test, &screenPoint);
    }
    std::ranges::reverse(hits);
    return hits;
}

void EventSystem::SetSelected(Node* node) {
    if (node == _selected) return;
    const Ref<Node> next = node;
    // The new selection is stored before the old node hears of it. If its handler selects
    // something else, the check below keeps `next` from being told that it is selected.
    Send(std::exchange(_selected, next), &ISelectHandler::OnDeselect);
    if (_selected.Get() == next.Get()) Send(next, &ISelectHandler::OnSelect);
}

void EventSystem::Process() {
    const std::vector<Touch> touches = Input::Touches();
    for (size_t i = 0; i < _pointers.size();) {
        const auto touch = std::ranges::find(touches, _pointers[i].event.pointerId, &Touch::id);
        // A touch that begins under an id still held means the earlier press was never seen to
        // end: it is released as cancelled here and pressed anew below.
        const bool isLost = !_enabled || touch == touches.end() || touch->phase == TouchPhase::Canceled ||
                            touch->phase == TouchPhase::Began;
        if (!isLost) Move(_pointers[i], touch->position);
        if (isLost || touch->IsOver()) {
            Release(_pointers[i], isLost);
            _pointers.erase(_pointers.begin() + i);
        } else {
            ++i;
        }
    }
    // Runs after the releases, so with multi-touch off a finger can press in the same frame in
    // which the previous one lifts.
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && _enabled && (_multiTouch || _pointers.empty())) Press(touch);
    }
    if (_enabled && Input::Wheel() != 0) Scroll();
}

void EventSystem::Press(const Touch& touch) {
    Pointer& pointer = _pointers.emplace_back();
    PointerEvent& event = pointer.event;
    event = {.pointerId = touch.id, .position = touch.position, .pressPosition = touch.position};
    Hover(pointer, Raycast(touch.position));
    event.pressHit = event.hit;
    SetSelected(FindHandler<ISelectHandler>(event.hit));

    pointer.clickTarget = FindHandler<IClickHandler>(event.hit);
    event.pressTarget = FindHandler<IPressHandler>(event.hit);
    // The nearer handler owns the press: a slider inside a tappable card does not tap the card.
    if (pointer.clickTarget && event.pressTarget && !pointer.clickTarget->IsChildOf(event.pressTarget)) {
        pointer.clickTarget = nullptr;
    }
    event.dragTarget = FindHandler<IDragHandler>(event.hit);
    Send(event.pressTarget, &IPressHandler::OnPointerDown, event);
    Send(event.dragTarget, &IDragHandler::OnInitializePotentialDrag, event);
}

void EventSystem::Move(Pointer& pointer, Vec2 position) {
    PointerEvent& event = pointer.event;
    event.delta = position - event.position;
    event.position = position;
    Hover(pointer, Raycast(position));
    if (event.delta == Vec2(0) || !event.dragTarget) return;

    if (!event.dragging) {
        const float travelled = glm::distance(position, event.pressPosition);
        // The threshold is in points: at a screen scale of 2 the finger must travel 20 before the
        // drag begins.
        if (event.useDragThreshold && travelled < kDragThreshold * Screen::Scale()) return;
        event.dragging = true;
        Send(event.dragTarget, &IDragHandler::OnBeginDrag, event);
        // A drag taken by another node, such as a list around a button, ends the press without a
        // click. Clearing the press target keeps `Release` from sending a second pointer up. When
        // one node handles both, the press goes on and can still click.
        if (event.pressTarget.Get() != event.dragTarget.Get()) {
            event.eligibleForClick = false;
            Send(std::exchange(event.pressTarget, nullptr), &IPressHandler::OnPointerUp, event);
        }
    }
    Send(event.dragTarget, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer, bool canceled) {
    PointerEvent& event = pointer.event;
    if (canceled) event.eligibleForClick = false;
    // Settled before any handler runs, since pointer up may change the hierarchy. With no click
    // target on either side this is true, and `Send` then does nothing.
    const bool isOverTarget = FindHandler<IClickHandler>(event.hit) == pointer.clickTarget;
    Send(event.pressTarget, &IPressHandler::OnPointerUp, event);
    if (event.eligibleForClick && isOverTarget) Send(pointer.clickTarget, &IClickHandler::OnPointerClick, event);
    if (event.dragging) Send(event.dragTarget, &IDragHandler::OnEndDrag, event);
    Hover(pointer, nullptr);
}

void EventSystem::Hover(Pointer& pointer, Node* hit) {
    pointer.event.hit = hit;
    std::vector<Ref<Node>> now;
    // A node counts as hovered while the pointer is over a descendant too. Moving between two
    // buttons of one panel sends an exit to the first and an enter to the second, and nothing to
    // the panel. A null hit empties the chain, so every node left in it gets its exit.
    for (Node* node = hit; node; node = node->Parent()) now.emplace_back(node);
    const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, now);
    const auto isIn = [](const std::vector<Ref<Node>>& nodes, const Node* node) {
        return std::ranges::find(nodes, node, &Ref<Node>::Get) != nodes.end();
    };
    for (const Ref<Node>& node : before) {
        if (!isIn(now, node)) Send(node, &IHoverHandler::OnPointerExit, pointer.event);
    }
    for (const Ref<Node>& node : now) {
        if (!isIn(before, node)) Send(node, &IHoverHandler::OnPointerEnter, pointer.event);
    }
}

void EventSystem::Scroll() {
    const Vec2 position = Input::PointerPosition();
    PointerEvent event{.pointerId = -1, .position = position, .wheel = Input::Wheel(), .hit = Raycast(position)};
    Send(FindHandler<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
}

}  // namespace veltrix::engine
