/*
 * Keeps pairs of a board node and a UI node, and moves each UI node to where the camera shows its
 * partner. Register places the target at once, and LateUpdate then follows the source and clears
 * away pairs that have lost either side.
 */
#include "board_view/effects/BoardPositionReceiver.h"

#include "engine/scene/Engine.h"

namespace veltrix::board_view {

namespace {

// Null until a receiver has woken; each later one replaces it.
Ref<BoardPositionReceiver>& Latest() {
    return Engine::State<Ref<BoardPositionReceiver>>();
}

}  // namespace

BoardPositionReceiver* BoardPositionReceiver::Instance() {
    return Latest();
}

void BoardPositionReceiver::Awake() {
    Latest() = this;
}

void BoardPositionReceiver::Register(Node& worldSource, Node* uiTarget) {
    if (!uiTarget) return;
    // A source has at most one entry, which lets Unregister stop at the first match.
    std::erase_if(_tracked, [&](const Tracked& each) { return each.source == &worldSource; });
    _tracked.push_back({worldSource, uiTarget});
    uiTarget->SetAnchoredPosition(WorldToUiPosition(worldSource.Position()));
}

void BoardPositionReceiver::Unregister(const Node& worldSource) {
    const auto found = std::ranges::find_if(_tracked, [&](const Tracked& each) { return each.source == &worldSource; });
    if (found == _tracked.end()) return;
    Destroy(found->target.Get());
    _tracked.erase(found);
}

Vec2 BoardPositionReceiver::WorldToUiPosition(Vec2 worldPosition) const {
    if (!_renderCamera) return {0, 0};
    const Vec2 viewport = glm::clamp(_renderCamera->WorldToViewportPoint(worldPosition), 0.0f, 1.0f);
    // The viewport runs from 0 to 1, so its middle becomes the rectangle's centre. On a width of
    // 400, 0.75 gives 100, and anything past 1 stays at the edge, 200.
    return (viewport - 0.5f) * GetNode()->Size();
}

void BoardPositionReceiver::LateUpdate() {
    for (const auto& [source, target] : _tracked) {
        if (!source) {
            Destroy(target.Get());
        } else if (target) {
            target->SetAnchoredPosition(WorldToUiPosition(source->Position()));
        }
    }
    // Erased after the loop, as erasing within it would upset the iteration.
    std::erase_if(_tracked, [](const Tracked& each) { return !each.source || !each.target; });
}

}  // namespace veltrix::board_view
