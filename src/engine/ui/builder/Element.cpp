/*
 * Records modifiers as a list of steps and replays them on a fresh node. `Build` creates the root
 * inactive, and `Assemble` runs the steps into a `Draft`, applies the collected placement,
 * assembles the children in turn and then runs the finishers. Modifiers thus act at three moments:
 * `Apply` during the steps, placement after them, and `Finish` once the children exist. Copies of
 * an element share one recipe until one of them is changed.
 */
#include "engine/ui/builder/Element.h"

#include <fmt/format.h>

#include "engine/base/TypeKey.h"
#include "engine/ui/builder/Placement.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/layout/Fitters.h"

namespace veltrix::ui {

/// A node being built.
struct Element::Draft {
    Node& node;
    // Filled in by the steps and applied once after them, so `Width` and `Left` may come in either
    // order. Of two values for the same field, the later wins.
    Placement placement;
    std::vector<Element> children;
    // Run in the order they were added, after the children and their own finishers.
    std::vector<Modifier> finishers;
    bool active = true;
};

// Shared between copies of an element, so it must not be changed while another holds it; see
// `AddStep`.
struct Element::Recipe {
    std::vector<Step> steps;
};

namespace {

constexpr float kMinTouchTarget = 44;

Graphic& EnsureGraphic(Node& node) {
    auto* graphic = node.GetComponent<Graphic>();
    return graphic ? *graphic : *node.AddComponent<EmptyGraphic>();
}

// A fixed size and hugging exclude each other: setting one clears the other, so the last call
// decides.
void SetSize(Placement::Span& span, std::optional<float> size) {
    span.size = size;
    span.hug = !size;
}

}  // namespace

Element::Element(std::string name) : _recipe(std::make_shared<Recipe>()) {
    Name(std::move(name));
}

Node* Element::Build(Node* parent) const {
    if (!_recipe) return nullptr;
    Node* node = Node::Create("", parent, false);
    bool active = false;
    try {
        active = Assemble(*node);
    } catch (...) {
        // A step or finisher may throw, for example through `ThrowMissing`. The partly built tree
        // must not stay behind under the parent.
        DestroyImmediate(node);
        throw;
    }
    // The canvas needs its screen size before the layout is computed from it. This applies to the
    // root alone, not to canvases further down.
    if (auto* canvas = node->GetComponent<Canvas>()) canvas->FitToScreen();
    Layout::RebuildNow(node);
    // Activation waits until the layout is done, so components do not start on unplaced nodes.
    node->SetActive(active);
    return node;
}

// Gives whether the node is to be active.
bool Element::Assemble(Node& node) const {
    Draft draft{.node = node};
    RunSteps(draft);
    draft.placement.ApplyTo(node);
    for (const Element& child : draft.children) {
        Node* childNode = Node::Create("", &node);
        // The child's flag is set while the root is still inactive, so the child does not become
        // active in the tree yet.
        childNode->SetActive(child.Assemble(*childNode));
    }
    for (const Modifier& finish : draft.finishers) finish(node);
    return draft.active;
}

void Element::RunSteps(Draft& draft) const {
    if (!_recipe) return;
    for (const Step& step : _recipe->steps) step(draft);
}

// Adding to nothing leaves it nothing. A shared recipe is cloned before the change: after `b = a`,
// `b.Width(10)` gives `b` its own list and leaves `a` without the width. It also keeps a child as
// it was when added, whatever is done to the caller's element later.
Element& Element::AddStep(Step step) {
    if (!_recipe) return *this;
    if (_recipe.use_count() > 1) _recipe = std::make_shared<Recipe>(*_recipe);
    _recipe->steps.push_back(std::move(step));
    return *this;
}

void Element::AddChild(const Element& child) {
    if (child) AddStep([child](Draft& draft) { draft.children.push_back(child); });
}

void Element::AddChild(const std::vector<Element>& children) {
    for (const Element& child : children) AddChild(child);
}

Element& Element::Apply(Modifier modifier) {
    return AddStep([modifier = std::move(modifier)](Draft& draft) { modifier(draft.node); });
}

Element& Element::Finish(Modifier modifier) {
    return AddStep([modifier = std::move(modifier)](Draft& draft) { draft.finishers.push_back(modifier); });
}

// The returned element's steps run on this same draft, so its children, placement and finishers
// join this node's instead of making a second node. An empty result adds nothing.
Element& Element::Become(std::function<Element(Node&)> expand) {
    return AddStep([expand = std::move(expand)](Draft& draft) { expand(draft.node).RunSteps(draft); });
}

Element& Element::Width(float width) {
    return AddStep([=](Draft& draft) { SetSize(draft.placement.x, width); });
}

Element& Element::Height(float height) {
    return AddStep([=](Draft& draft) { SetSize(draft.placement.y, height); });
}

Element& Element::HugWidth() {
    return AddStep([](Draft& draft) { SetSize(draft.placement.x, std::nullopt); });
}

Element& Element::HugHeight() {
    return AddStep([](Draft& draft) { SetSize(draft.placement.y, std::nullopt); });
}

Element& Element::MinWidth(float width) {
    return AddStep([=](Draft& draft) { draft.placement.x.min = width; });
}

Element& Element::MinHeight(float height) {
    return AddStep([=](Draft& draft) { draft.placement.y.min = height; });
}

Element& Element::MaxWidth(float width) {
    return AddStep([=](Draft& draft) { draft.placement.x.max = width; });
}

Element& Element::MaxHeight(float height) {
    return AddStep([=](Draft& draft) { draft.placement.y.max = height; });
}

Element& Element::PreferredWidth(float width) {
    return AddStep([=](Draft& draft) { draft.placement.x.preferred = width; });
}

Element& Element::PreferredHeight(float height) {
    return AddStep([=](Draft& draft) { draft.placement.y.preferred = height; });
}

Element& Element::Flex(float weight) {
    return AddStep([=](Draft& draft) { draft.placement.flex = weight; });
}

// Hugging stops the height from filling the parent, which leaves it to the fitter: a ratio of 2 at
// a width of 200 gives a height of 100.
Element& Element::AspectRatio(float widthOverHeight) {
    return HugHeight().With<AspectRatioFitter>(widthOverHeight, AspectMode::WidthControlsHeight);
}

Element& Element::Left(float inset) {
    return AddStep([=](Draft& draft) { draft.placement.x.low = inset; });
}

Element& Element::Right(float inset) {
    return AddStep([=](Draft& draft) { draft.placement.x.high = inset; });
}

// y runs up, so the top is the high end of the span and the bottom the low one.
Element& Element::Top(float inset) {
    return AddStep([=](Draft& draft) { draft.placement.y.high = inset; });
}

Element& Element::Bottom(float inset) {
    return AddStep([=](Draft& draft) { draft.placement.y.low = inset; });
}

Element& Element::Inset(const Insets& insets) {
    return Left(insets.left).Top(insets.top).Right(insets.right).Bottom(insets.bottom);
}

Element& Element::At(Align place, Vec2 offset) {
    return Anchor(PointOf(place)).Offset(offset.x, offset.y);
}

Element& Element::Anchors(Vec2 min, Vec2 max) {
    return AddStep([=](Draft& draft) {
        // Regrouped by axis, from two corners to a low and a high end each: corners (0, 0.5) and
        // (1, 0.5) become 0 to 1 in x and 0.5 to 0.5 in y.
        draft.placement.x.anchors = Vec2(min.x, max.x);
        draft.placement.y.anchors = Vec2(min.y, max.y);
    });
}

Element& Element::Offset(float x, float y) {
    return AddStep([=](Draft& draft) { draft.placement.offset = {x, y}; });
}

Element& Element::Pivot(Vec2 pivot) {
    return AddStep([=](Draft& draft) { draft.placement.pivot = pivot; });
}

Element& Element::Scale(float scale) {
    return Apply([=](Node& node) { node.SetLocalScale(scale); });
}

Element& Element::Rotation(float degrees) {
    return Apply([=](Node& node) { node.SetLocalRotation(degrees); });
}

Element& Element::Name(std::string name) {
    return Apply([name = std::move(name)](Node& node) { node.SetName(name); });
}

Element& Element::Hidden(bool hidden) {
    return AddStep([=](Draft& draft) { draft.active = !hidden; });
}

Element& Element::Alpha(float alpha) {
    return Set<CanvasGroup>([=](CanvasGroup& group) { group.SetAlpha(alpha); });
}

Element& Element::Background(const PanelOptions& options) {
    return Apply([options](Node& node) {
        // An earlier background is reused, so a second call restyles it. Any other graphic already
        // on the node is an error.
        auto* image = node.GetComponent<RoundedImage>();
        if (!image && node.GetComponent<Graphic>()) {
            throw std::logic_error(node.Path() + " has a graphic already: give the background to a row around it");
        }
        if (!image) image = node.AddComponent<RoundedImage>();
        image->SetRadius(options.radius);
        image->SetGradient(options.gradient.top, options.gradient.bottom);
        image->SetBorder(options.border.width, options.border.color);
        image->SetShadow(options.shadow);
        image->SetStroke(options.stroke);
        image->SetSoftness(options.softness);
        options.color.ApplyTo(*image);
    });
}

// Being a finisher, it also overrides colours that `Apply` steps set, whichever was called first.
// Without a graphic on the node or below it, the build throws.
Element& Element::Tint(Ink color) {
    return Set<Graphic>([color = std::move(color)](Graphic& graphic) { color.ApplyTo(graphic); });
}

Element& Element::NeverMirrored() {
    return Set<Graphic>([](Graphic& graphic) { graphic.SetNeverMirrored(true); });
}

Element& Element::Clip(const Insets& padding) {
    return Apply([=](Node& node) { node.GetOrAddComponent<RectMask>()->SetPadding(padding); });
}

Element& Element::Masks(bool showGraphic) {
    return With<Mask>(showGraphic, false);
}

Element& Element::CutsHole() {
    return With<Mask>(false, true);
}

Element& Element::SortingOrder(int order) {
    return Apply([=](Node& node) { node.GetOrAddComponent<Canvas>()->SortAt(order); });
}

Element& Element::Tappable(ControlTransition feedback) {
    return Set<Button>([=](Button& button) { button.SetTransition(feedback); });
}

Element& Element::OnTap(Action action) {
    return Set<Button>([action = std::move(action)](Button& button) { button.Clicked.Subscribe(action); });
}

Element& Element::BlockInput() {
    // Waits for the finishers so that a graphic added by a later modifier is found, and an
    // `EmptyGraphic` is added only if there is none. It also overrides steps that turn the raycast
    // target off.
    return Finish([](Node& node) { EnsureGraphic(node).SetRaycastTarget(true); });
}

Element& Element::IgnoreInput() {
    return Set<CanvasGroup>([](CanvasGroup& group) { group.SetBlocksRaycasts(false); });
}

Button& Element::EnsureButton(Node& node) {
    auto* button = node.GetComponent<Button>();
    if (!button) {
        button = node.AddComponent<Button>();
        // Set only on a button made here, so asking for the button again does not undo the
        // transition chosen with `Tappable`.
        button->SetTransition(ControlTransition::Fade);
    }
    Graphic& graphic = EnsureGraphic(node);
    graphic.SetRaycastTarget(true);
    // Enlarges the area that takes taps, not the picture: an icon of 20 points can be hit across
    // 44.
    graphic.SetMinHitSize(kMinTouchTarget);
    return *button;
}

void Element::ThrowMissing(const Node& node, const std::type_info& type) {
    throw std::logic_error(fmt::format("{} has no {}", node.Path(), TypeKey(type).Name()));
}

}  // namespace veltrix::ui
