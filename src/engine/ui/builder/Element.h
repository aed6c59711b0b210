#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/builder/Styles.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"

namespace veltrix::ui {

/// The recipe for a node and its children; see docs/ui.md. Copies are cheap and independent, and modifiers change the
/// element they are called on. A default element is nothing: it builds no node.
class Element {
public:
    using Modifier = std::function<void(Node&)>;

    Element() = default;
    /// A bare node.
    explicit Element(std::string name);

    explicit operator bool() const { return _recipe != nullptr; }

    /// Makes the nodes, lays them out, and only then activates them. Null for nothing.
    Node* Build(Node* parent) const;

    // Size. With none, an element fills a plain parent and takes what it needs in a row or column.

    Element& Width(float width);
    Element& Height(float height);
    Element& Size(float width, float height) { return Width(width).Height(height); }
    Element& Size(float side) { return Size(side, side); }
    /// As large as its content, and no larger.
    Element& HugWidth();
    Element& HugHeight();
    Element& Hug() { return HugWidth().HugHeight(); }
    Element& MinWidth(float width);
    Element& MinHeight(float height);
    Element& MaxWidth(float width);
    Element& MaxHeight(float height);
    /// A size to have when there is room, and to give up when there is not.
    Element& PreferredWidth(float width);
    Element& PreferredHeight(float height);
    /// In a row or column: shares the length that the others leave.
    Element& Flex(float weight = 1);
    /// Its height follows its width.
    Element& AspectRatio(float widthOverHeight);

    // Place. These pin it to its parent, and take it out of the flow of a row, column or grid. Pinned by one edge or
    // at a point, it hugs its content unless it has a size.

    Element& Left(float inset = 0);
    Element& Right(float inset = 0);
    Element& Top(float inset = 0);
    Element& Bottom(float inset = 0);
    /// All four edges.
    Element& Inset(const Insets& insets = {});
    /// Its own point of that name on the parent's, moved by the offset (y up).
    Element& At(Align place, Vec2 offset = {0, 0});
    /// As fractions of the parent. Edge insets then count from the anchors.
    Element& Anchors(Vec2 min, Vec2 max);
    Element& Anchor(Vec2 point) { return Anchors(point, point); }

    // These leave it in the flow, where the offset has no effect.

    Element& Offset(float x, float y);
    Element& Pivot(Vec2 pivot);
    Element& Scale(float scale);
    Element& Rotation(float degrees);

    // Looks

    /// Its part of the node's path.
    Element& Name(std::string name);
    /// Starts inactive.
    Element& Hidden(bool hidden = true);
    /// Through a `CanvasGroup`.
    Element& Alpha(float alpha);
    /// A `RoundedImage` on its own node, behind its children. It catches pointers.
    Element& Background(const PanelOptions& options);
    /// Recolours its graphic.
    Element& Tint(Ink color);
    /// Its graphic is not flipped in a mirrored window.
    Element& NeverMirrored();
    /// Cuts its children to its rectangle.
    Element& Clip(const Insets& padding = {});
    /// Cuts its children to the shape of its graphic.
    Element& Masks(bool showGraphic = true);
    /// Its children show everywhere but in the shape of its graphic.
    Element& CutsHole();
    /// Drawn and hit at this order among all canvases, rather than at its place in the tree.
    Element& SortingOrder(int order);

    // Input

    /// A `Button` at least 44 points each way, unless the element has one.
    Element& Tappable(ControlTransition feedback = ControlTransition::Fade);
    Element& OnTap(Action action);
    /// Catches pointers, with an `EmptyGraphic` if it has no other.
    Element& BlockInput();
    /// Pointers pass through it and its children.
    Element& IgnoreInput();

    // Content and behaviour

    /// More children: elements, or vectors of them.
    template <class... Children>
    Element& Add(const Children&... children) {
        (AddChild(children), ...);
        return *this;
    }

    /// Adds a component made from copies of the arguments.
    template <class T, class... Args>
    Element& With(Args... args) {
        return Apply([args...](Node& node) { node.AddComponent<T>(args...); });
    }

    /// Once the children are built, hands its `T` (found as by `Into`) to the function.
    template <class T, class Function>
    Element& Set(Function function) {
        return Finish([function](Node& node) { function(Find<T>(node)); });
    }

    /// Stores the node, or its first `T`, looking among its descendants too. A missing `Button`, `CanvasGroup` or
    /// `LayoutElement` is added to the node itself; any other missing type throws. `target` must outlive the build.
    template <class T>
    Element& Into(Ref<T>& target) {
        return Finish([&target](Node& node) { target = &Find<T>(node); });
    }

    /// Appends, in the order of building.
    template <class T>
    Element& Into(std::vector<Ref<T>>& targets) {
        return Finish([&targets](Node& node) { targets.emplace_back(&Find<T>(node)); });
    }

    /// Runs on the new node, in the order of the modifiers, before it is placed and has children.
    Element& Apply(Modifier modifier);
    /// Runs on the node when its children are built, before it is activated.
    Element& Finish(Modifier modifier);
    /// Makes the node into whatever the function returns for it; later modifiers win over that element's.
    Element& Become(std::function<Element(Node&)> expand);

private:
    struct Draft;
    struct Recipe;
    using Step = std::function<void(Draft&)>;

    template <class T>
    static T& Find(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else if constexpr (std::is_same_v<T, Button>) {
            return EnsureButton(node);
        } else if constexpr (std::is_same_v<T, CanvasGroup> || std::is_same_v<T, LayoutElement>) {
            return *node.GetOrAddComponent<T>();
        } else {
            T* found = node.GetComponentInChildren<T>(true);
            if (!found) ThrowMissing(node, typeid(T));
            return *found;
        }
    }

    static Button& EnsureButton(Node& node);
    [[noreturn]] static void ThrowMissing(const Node& node, const std::type_info& type);

    void AddChild(const Element& child);
    void AddChild(const std::vector<Element>& children);
    Element& AddStep(Step step);
    void RunSteps(Draft& draft) const;
    bool Assemble(Node& node) const;

    std::shared_ptr<Recipe> _recipe;
};

/// An element, or a vector of them.
template <class T>
concept Content = std::is_same_v<T, Element> || std::is_same_v<T, std::vector<Element>>;

}  // namespace veltrix::ui
