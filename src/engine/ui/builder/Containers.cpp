/*
 * Turns layout options into recipes: a container function returns an `Element` whose steps add and
 * set up the layout component once a node is built. Options are captured by value, since a recipe
 * can outlive the caller's options. `Scroll` composes the others and depends on child order: the
 * content is the viewport's first child, the viewport is the scroll node's first child, and the
 * scrollbar, if wanted, is its second. `ViewportFiller` is the part that goes on working on the
 * live tree, each time its node is enabled or resized.
 */
#include "engine/ui/builder/Containers.h"

#include "engine/ui/builder/Leaves.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/BoxLayout.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace veltrix::ui {
namespace {

constexpr float kScrollbarBreadth = 12;
constexpr float kScrollbarMargin = 4;

Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

// Along `direction` children expand only if they are to be equal. Across it, an unset `stretch`
// depends on the container: a column stretches its children to its width, while a row leaves them
// their own height.
void Configure(LinearLayoutGroup& group, Axis direction, const LineOptions& options) {
    group.SetSpaceSharing(SpaceSharing::Weighted);
    group.SetSpacing(options.spacing);
    group.SetPadding(options.padding);
    group.SetChildAlignment(options.align);
    group.SetForceExpand(direction, options.equal);
    group.SetForceExpand(Across(direction), options.stretch.value_or(direction == Axis::Vertical));
}

/// Keeps scrolled content at least as long as its viewport.
class ViewportFiller : public LayoutComponent {
public:
    explicit ViewportFiller(Axis axis) : _axis(axis) {}

protected:
    void OnEnable() override { OnRectSizeChanged(); }

    void OnRectSizeChanged() override {
        // The viewport's steps run before its children are built, so a call that early finds no
        // content.
        if (GetNode()->ChildCount() == 0) return;
        auto* content = GetNode()->Child(0)->GetOrAddComponent<LayoutElement>();
        const Vec2 size = GetNode()->Size();
        // A vertical viewport 300 high gives its content a minimum height of 300: content that
        // needs 120 still fills it, and content that needs 500 stays longer and scrolls.
        _axis == Axis::Horizontal ? content->SetMinWidth(size.x) : content->SetMinHeight(size.y);
    }

private:
    Axis _axis;
};

// Pinned to the right or bottom edge, it lies over the viewport instead of taking room from it.
// The handle is the bar's sole child, which the finisher relies on.
Element ScrollbarFor(Axis axis) {
    const bool isVertical = axis == Axis::Vertical;
    Element bar = Element("Scrollbar").With<Scrollbar>().BlockInput().Hidden();
    bar.Add(Pill(kDefaultTrackColor).Name("Handle").Inset(kScrollbarMargin));
    isVertical ? bar.Right().Width(kScrollbarBreadth) : bar.Bottom().Height(kScrollbarBreadth);
    return bar.Set<Scrollbar>([isVertical](Scrollbar& scrollbar) {
        scrollbar.SetDirection(isVertical ? SliderDirection::BottomToTop : SliderDirection::LeftToRight);
        scrollbar.SetHandle(scrollbar.GetNode()->Child(0));
    });
}

}  // namespace

Element Box() {
    return Element("Box").With<BoxLayout>();
}

Element Row(const LineOptions& options) {
    return Element("Row").Apply(
        [options](Node& node) { Configure(*node.AddComponent<HorizontalLayoutGroup>(), Axis::Horizontal, options); });
}

Element Column(const LineOptions& options) {
    return Element("Column").Apply(
        [options](Node& node) { Configure(*node.AddComponent<VerticalLayoutGroup>(), Axis::Vertical, options); });
}

Element Grid(const GridOptions& options) {
    return Element("Grid").Apply([options](Node& node) {
        auto* grid = node.AddComponent<GridLayoutGroup>();
        grid->SetColumnCount(options.columns);
        grid->SetCellSize(options.cell);
        grid->SetSpacing(options.spacing);
        grid->SetPadding(options.padding);
        grid->SetChildAlignment(options.align);
        grid->SetAlignLastRow(options.alignLastRow);
    });
}

// `Flex` changes the element it is called on, so it works on a copy of the child. The flex fills
// the column's length, and the column's default stretch fills its width.
Element Padded(const Insets& margin, const Element& child) {
    return Column({.padding = margin}, Element(child).Flex()).Name("Padded");
}

Element Spacer(float weight) {
    return Element("Spacer").Flex(weight);
}

Element Gap(float length) {
    return Element("Gap").Apply([length](Node& node) {
        auto* element = node.AddComponent<LayoutElement>();
        // The parent's own steps have run by the time a child is built, so its layout group can
        // already be found. Under any other parent the gap is a height.
        const bool inRow = node.Parent() && node.Parent()->GetComponent<HorizontalLayoutGroup>();
        inRow ? element->SetPreferredWidth(length) : element->SetPreferredHeight(length);
    });
}

Element Scroll(const ScrollOptions& options, Element content) {
    const bool isVertical = options.axis == Axis::Vertical;
    // The finisher below takes the viewport's first child as the content, so there has to be one.
    if (!content) content = Element("Content");
    // The content still counts, so that a scroll view with room to spare is only as long as what it holds.
    (isVertical ? content.Top() : content.Left()).Set<LayoutElement>([](LayoutElement& element) {
        // Pinning the content to an edge takes it out of the flow. Placement is applied before
        // finishers run, so this has the last word.
        element.SetIgnoreLayout(false);
    });

    Element viewport = Box(content).Name("Viewport").Clip();
    if (options.fill) viewport.With<ViewportFiller>(options.axis);
    Element scroll = Box(viewport, When(options.scrollbar, ScrollbarFor(options.axis))).Name("Scroll");
    // Without a minimum of 0, the content's own minimum would keep the view from becoming shorter
    // than what it scrolls.
    isVertical ? scroll.MinHeight(0) : scroll.MinWidth(0);
    return scroll.With<ScrollView>().BlockInput().Set<ScrollView>([options, isVertical](ScrollView& view) {
        Node& node = *view.GetNode();
        view.SetViewport(node.Child(0));
        view.SetContent(node.Child(0)->Child(0));
        view.SetHorizontal(!isVertical);
        view.SetVertical(isVertical);
        view.SetMovement(options.elastic ? ScrollMovement::Elastic : ScrollMovement::Clamped);
        view.SetInertia(options.inertia);
        // The second child exists only under this same condition, as `Add` skips an empty element.
        if (options.scrollbar) view.SetScrollbar(options.axis, node.Child(1)->GetComponent<Scrollbar>());
    });
}

Element Scroll(Element content) {
    return Scroll({}, std::move(content));
}

Element Layer(int sortingOrder) {
    return Element("Canvas").With<CanvasScaler>().SortingOrder(sortingOrder);
}

// `element` is made whatever the condition, which costs a recipe but no nodes.
Element When(bool condition, const Element& element) {
    return condition ? element : Element();
}

// `make` runs at once, not when the elements are built. A `count` of 0 or less gives an empty
// vector.
std::vector<Element> Repeated(int count, const std::function<Element(int)>& make) {
    std::vector<Element> elements;
    for (int i = 0; i < count; ++i) elements.push_back(make(i));
    return elements;
}

}  // namespace veltrix::ui
