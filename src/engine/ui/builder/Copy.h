#pragma once

#include "engine/ui/builder/Element.h"

namespace veltrix::ui {

/// A component with state of its own that a copy must carry, beyond what `Copy` copies of the engine's components.
class ICopiedState {
public:
    /// `original` is of this one's type. References are not state: the copy's own build has bound them already.
    virtual void CopyStateFrom(const Component& original) = 0;

protected:
    ~ICopiedState() = default;
};

/// A copy of a live tree, made by building `recipe`, the element that `original` was built from, afresh under
/// `parent`. Every reference inside the copy therefore points into the copy. The recipe must bind nothing outside the
/// tree: an `Into` of an outside reference would be set to the copy, or written after its owner has gone. Then
/// the live state of the original goes over, node by node and component by component where the two trees still
/// match: placement, size, scale, rotation and activity; the enabled flags; colours, sprites, texts and group
/// alphas; and whatever `ICopiedState` components carry. Nodes added at run time are not copied.
Node* Copy(const Node& original, const Element& recipe, Node* parent);

/// The same for a view whose type has `static Element Template()`.
template <class T>
T* Copy(const T& original, Node* parent) {
    return Copy(*original.GetNode(), T::Template(), parent)->template GetComponent<T>();
}

}  // namespace veltrix::ui
