#include "engine/ui/UiInspector.h"

#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/input/EventSystem.h"

namespace veltrix::engine {
namespace {

constexpr float kMinVisibleAlpha = 0.01f;

Node* TapHandlerOf(Node* node) {
    Node* pressed = EventSystem::FindHandler<IPressHandler>(node);
    return pressed ? pressed : EventSystem::FindHandler<IClickHandler>(node);
}

bool IsTappable(Node& node, Vec2 screenPoint) {
    const EventSystem& events = EventSystem::Current();
    Node* handler = events.IsEnabled() ? TapHandlerOf(events.Raycast(screenPoint)) : nullptr;
    if (!handler || handler != TapHandlerOf(&node)) return false;
    const auto* control = handler->GetComponent<Selectable>();
    return !control || control->IsInteractable();
}

bool IsControl(Node& node) {
    return TapHandlerOf(&node) == &node;
}

bool IsSeen(const PlacedGraphic& placed) {
    Graphic& graphic = *placed.graphic;
    Node& node = *graphic.GetNode();
    if (placed.opacity < kMinVisibleAlpha || !placed.clip.Overlaps(ScreenRectOf(node))) return false;
    if (IsControl(node)) return true;
    if (dynamic_cast<EmptyGraphic*>(&graphic) || graphic.Alpha() * graphic.Tint().a < kMinVisibleAlpha) return false;
    const auto* label = dynamic_cast<Label*>(&graphic);
    return !label || !label->Text().empty();
}

UiItem Describe(Node& node) {
    const Rect pixels = ScreenRectOf(node);
    const float scale = Screen::Scale();
    UiItem item{.path = node.Path(),
                .rect = {pixels.x / scale, (Screen::Height() - pixels.Max().y) / scale, pixels.width / scale,
                         pixels.height / scale},
                .tappable = IsTappable(node, pixels.Center())};
    const auto* own = node.GetComponent<Label>();
    const bool borrowsText = !own && node.GetComponent<Selectable>();
    if (const Label* label = borrowsText ? node.GetComponentInChildren<Label>() : own) {
        item.text = label->PlainText();
        item.key = label->Key();
    }
    item.truncated = own && own->IsTruncated();
    return item;
}

}  // namespace

std::vector<UiItem> InspectUi() {
    Layout::Flush();
    std::vector<Node*> nodes;
    for (Canvas* canvas : Canvas::Showing()) {
        canvas->ForEachGraphic([&](const PlacedGraphic& placed) {
            if (IsSeen(placed)) nodes.push_back(placed.graphic->GetNode());
        });
    }
    std::vector<UiItem> items;
    for (Node* node : nodes) {
        // A control without a graphic of its own shows through those of its parts.
        Node* control = TapHandlerOf(node);
        const auto isListed = [&](const UiItem& item) { return item.path == control->Path(); };
        if (control && !control->GetComponent<Graphic>() && std::ranges::none_of(items, isListed)) {
            items.push_back(Describe(*control));
        }
        items.push_back(Describe(*node));
    }
    return items;
}

}  // namespace veltrix::engine
