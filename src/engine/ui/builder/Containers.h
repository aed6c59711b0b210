#pragma once

#include "engine/base/TypeKey.h"
#include "engine/ui/builder/Element.h"

// Elements that hold others. Children are elements or vectors of elements.
namespace veltrix::ui {

/// Children on top of each other, each placed by its own modifiers. Asks for room for the largest.
Element Box();
Element Box(const Content auto&... children) {
    return Box().Add(children...);
}

/// Children from left to right.
Element Row(const LineOptions& options);
Element Row(const LineOptions& options, const Content auto&... children) {
    return Row(options).Add(children...);
}
Element Row(const Content auto&... children) {
    return Row(LineOptions{}).Add(children...);
}

/// Children from top to bottom.
Element Column(const LineOptions& options);
Element Column(const LineOptions& options, const Content auto&... children) {
    return Column(options).Add(children...);
}
Element Column(const Content auto&... children) {
    return Column(LineOptions{}).Add(children...);
}

/// Children in equal cells, row by row.
Element Grid(const GridOptions& options);
Element Grid(const GridOptions& options, const Content auto&... children) {
    return Grid(options).Add(children...);
}

/// The child with a margin around it.
Element Padded(const Insets& margin, const Element& child);
/// Takes up the spare length of a row or column.
Element Spacer(float weight = 1);
/// A distance in a row or column. It gives way when there is too little room.
Element Gap(float length);

/// A `ScrollView` over a clipping "Viewport" that holds the content, which is as long as it needs or says.
Element Scroll(const ScrollOptions& options, Element content);
Element Scroll(Element content);

/// A root canvas that covers the screen, in points.
Element Layer(int sortingOrder);
Element Layer(int sortingOrder, const Content auto&... children) {
    return Layer(sortingOrder).Add(children...);
}

/// The element, or nothing.
Element When(bool condition, const Element& element);

/// An element for each of 0 to `count` - 1.
std::vector<Element> Repeated(int count, const std::function<Element(int)>& make);

/// An element for each item.
template <class Items, class Function>
std::vector<Element> Each(const Items& items, Function make) {
    std::vector<Element> elements;
    for (const auto& item : items) elements.push_back(make(item));
    return elements;
}

/// A new `T` and, on the same node, the element that `layout(T&)` describes. The node is named after the type.
/// `layout` may be a member of `T`; the arguments go to the constructor.
template <class T, class Function, class... Args>
Element View(Function layout, Args... args) {
    return Element("")
        .Become([=](Node& node) -> Element { return std::invoke(layout, *node.AddComponent<T>(args...)); })
        .Name(TypeKey::Of<T>().Name());
}

/// Builds the element and gives its `T`, found as by `Into`.
template <class T>
T* Build(Node* parent, Element element) {
    Ref<T> built;
    element.Into(built).Build(parent);
    return built;
}

}  // namespace veltrix::ui
