/*
 * Reports what the showing canvases present to a user, and which controls lie out of reach beyond
 * the screen. Both entry points flush the layout first, because the rectangles and text lines they
 * read depend on it, then walk the placed graphics of each canvas. Describe turns a node into an
 * item from its geometry, its text and a raycast at its centre, so an item tells apart being a
 * control and being reachable by a tap.
 */
#include "engine/ui/UiInspector.h"

#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/input/EventSystem.h"

namespace veltrix::engine {
namespace {

constexpr float kMinVisibleAlpha = 0.01f;

// A press handler wins; a click handler is looked for only when there is none. Callers compare two
// results of this function, so both sides must use the same preference.
Node* TapHandlerOf(Node* node) {
    Node* pressed = EventSystem::FindHandler<IPressHandler>(node);
    return pressed ? pressed : EventSystem::FindHandler<IClickHandler>(node);
}

// Compares handlers rather than nodes, so a tap that lands on a button's label still counts for
// the button. A disabled event system makes everything untappable, and a handler without a
// Selectable counts as interactable.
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

// One that lets every tap through, such as a tooltip with nothing to do, does not count.
bool IsEnabledControl(Node& node) {
    if (!IsControl(node)) return false;
    const auto* control = node.GetComponent<Selectable>();
    if (control && !control->IsInteractable()) return false;
    // A graphic inside a nested control resolves to that control, so it does not make the outer
    // one count.
    return std::ranges::any_of(node.GetComponentsInChildren<Graphic>(), [&](const Graphic* graphic) {
        return graphic->IsRaycastTarget() && TapHandlerOf(graphic->GetNode()) == &node;
    });
}

bool Scrolls(const Node& node) {
    return node.GetComponentInParent<ScrollView>() != nullptr;
}

// Pixels count y from the bottom and points from the top, so the upper edge becomes the new y. At
// scale 2 on a screen 1000 high, y 100 with height 50 becomes (1000 - 150) / 2 = 425 with height
// 25.
Rect ToPoints(const Rect& pixels) {
    const float scale = Screen::Scale();
    return {pixels.x / scale, (Screen::Height() - pixels.Max().y) / scale, pixels.width / scale, pixels.height / scale};
}

bool IsSeen(const PlacedGraphic& placed) {
    Graphic& graphic = *placed.graphic;
    Node& node = *graphic.GetNode();
    if (placed.opacity < kMinVisibleAlpha || !placed.clip.Overlaps(ScreenRectOf(node))) return false;
    // Must come before the tests below: a control counts even if its own graphic draws nothing, as
    // an invisible tap area does.
    if (IsControl(node)) return true;
    if (dynamic_cast<EmptyGraphic*>(&graphic) || graphic.Alpha() * graphic.Tint().a < kMinVisibleAlpha) return false;
    const auto* label = dynamic_cast<Label*>(&graphic);
    return !label || !label->Text().empty();
}

/// Whether the masks above, or the screen's edge, hide part of the label's lines. A scroll view can bring them in, so
/// there they do not count.
bool IsCutByClip(const Label& label, const Rect& clip) {
    const TextLayout& layout = label.LaidOut();
    if (layout.lines.empty() || Scrolls(*label.GetNode())) return false;
    const Rect& lines = layout.bounds;
    Vec2 min(ShapedText::kUnbounded);
    Vec2 max(-ShapedText::kUnbounded);
    // All four corners are needed because a rotated node can have its screen extremes at any of
    // them. The bounds start inside out, so the first corner replaces both.
    for (const Vec2& corner : {lines.Min(), lines.Max(), Vec2(lines.x, lines.Max().y), Vec2(lines.Max().x, lines.y)}) {
        const Vec2 at = LocalToScreen(*label.GetNode(), corner);
        min = glm::min(min, at);
        max = glm::max(max, at);
    }
    // Half a pixel either way is rounding.
    constexpr float kSlack = 0.5f;
    // With the clip's left edge at 100, lines that begin at 99.6 pass and lines that begin at 99.4
    // are cut.
    return min.x < clip.x - kSlack || min.y < clip.y - kSlack || max.x > clip.Max().x + kSlack ||
           max.y > clip.Max().y + kSlack;
}

UiItem Describe(Node& node, const Rect& clip) {
    const Rect pixels = ScreenRectOf(node);
    UiItem item{.path = node.Path(),
                .rect = ToPoints(pixels),
                .tappable = IsTappable(node, pixels.Center()),
                .control = IsEnabledControl(node),
                .scrolls = Scrolls(node),
                .clip = ToPoints(clip)};
    const auto* own = node.GetComponent<Label>();
    // A control without a label of its own reports the text of one inside it. Truncation below
    // looks only at the node's own label, so a borrowed one does not mark the control.
    const bool borrowsText = !own && node.GetComponent<Selectable>();
    if (const Label* label = borrowsText ? node.GetComponentInChildren<Label>() : own) {
        item.text = label->PlainText();
        item.key = label->Key();
    }
    item.truncated = own && (own->IsTruncated() || IsCutByClip(*own, clip));
    // Names what the tap hits instead; it stays empty when the raycast hits nothing.
    if (item.control && !item.tappable) {
        if (Node* hit = EventSystem::Current().Raycast(pixels.Center())) item.coveredBy = hit->Path();
    }
    return item;
}

}  // namespace

std::vector<UiItem> InspectUi() {
    Layout::Flush();
    std::vector<std::pair<Node*, Rect>> seen;
    for (Canvas* canvas : Canvas::Showing()) {
        canvas->ForEachGraphic([&](const PlacedGraphic& placed) {
            if (IsSeen(placed)) seen.emplace_back(placed.graphic->GetNode(), placed.clip);
        });
    }
    std::vector<UiItem> items;
    for (const auto& [node, clip] : seen) {
        // A control without a graphic of its own shows through those of its parts.
        Node* control = TapHandlerOf(node);
        // Dereferences the control, so it may run only after the null test in the condition below.
        // The listed check keeps a bare button with an icon and a label to one entry, placed
        // before its first seen part and using that part's clip.
        const auto isListed = [&](const UiItem& item) { return item.path == control->Path(); };
        if (control && !control->GetComponent<Graphic>() && std::ranges::none_of(items, isListed)) {
            items.push_back(Describe(*control, clip));
        }
        items.push_back(Describe(*node, clip));
    }
    return items;
}

std::vector<UiItem> InspectControlsOffScreen() {
    Layout::Flush();
    const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
    std::vector<UiItem> items;
    for (Canvas* canvas : Canvas::Showing()) {
        canvas->ForEachGraphic([&](const PlacedGraphic& placed) {
            Node* control = TapHandlerOf(placed.graphic->GetNode());
            // A clip other than the whole screen means that something above narrows it, and such
            // graphics are left out.
            if (!control || placed.opacity < kMinVisibleAlpha || placed.clip != screen) return;
            // A control that overlaps the screen even partly is not reported, nor is one that a
            // scroll view can bring in.
            if (!IsEnabledControl(*control) || Scrolls(*control) || ScreenRectOf(*control).Overlaps(screen)) return;
            const auto isListed = [&](const UiItem& item) { return item.path == control->Path(); };
            // Several graphics can lead to the same control, which is listed once.
            if (std::ranges::none_of(items, isListed)) items.push_back(Describe(*control, screen));
        });
    }
    return items;
}

}  // namespace veltrix::engine
