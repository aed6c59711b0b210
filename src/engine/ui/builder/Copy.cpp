/*
 * Duplicates a live tree by building its recipe again, then walking original and copy side by side
 * to carry the live state over. Pairs are matched by position: components must agree in type and
 * children in name. What follows a mismatch in either list stays as the recipe made it.
 */
#include "engine/ui/builder/Copy.h"

#include <typeinfo>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace veltrix::ui {
namespace {

// Both must have the same dynamic type, which `CopyNode` checks first: the static casts rely on
// it.
void CopyComponent(const Component& from, Component& to) {
    to.SetEnabled(from.IsEnabled());
    if (const auto* graphic = dynamic_cast<const Graphic*>(&from)) {
        static_cast<Graphic&>(to).SetColor(graphic->GetColor());
    }
    if (const auto* image = dynamic_cast<const Image*>(&from)) static_cast<Image&>(to).SetSprite(image->GetSprite());
    if (const auto* label = dynamic_cast<const Label*>(&from)) static_cast<Label&>(to).SetText(label->Text());
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&from)) {
        auto& copy = static_cast<CanvasGroup&>(to);
        copy.SetAlpha(group->Alpha());
        copy.SetInteractable(group->IsInteractable());
        copy.SetBlocksRaycasts(group->BlocksRaycasts());
    }
    if (auto* own = dynamic_cast<ICopiedState*>(&to)) own->CopyStateFrom(from);
}

void CopyNode(const Node& from, Node& to) {
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetLocalScale(from.LocalScale());
    to.SetLocalRotation(from.LocalRotation());

    // The trees match as long as the recipe made both alike; a difference ends the walk there.
    const auto& fromComponents = from.Components();
    const auto& toComponents = to.Components();
    for (size_t i = 0; i < fromComponents.size() && i < toComponents.size(); ++i) {
        const Component& source = *fromComponents[i];
        Component& target = *toComponents[i];
        if (typeid(source) != typeid(target)) break;
        CopyComponent(source, target);
    }
    for (int i = 0; i < from.ChildCount() && i < to.ChildCount(); ++i) {
        // With children A, X, B in the original and A, B in the copy, A is copied and the walk
        // stops at X against B, so B keeps its built state.
        if (from.Child(i)->Name() != to.Child(i)->Name()) break;
        CopyNode(*from.Child(i), *to.Child(i));
    }
    // Comes last, so that a node the recipe hides has its state before it is activated.
    to.SetActive(from.IsActiveSelf());
}

}  // namespace

Node* Copy(const Node& original, const Element& recipe, Node* parent) {
    Node* copy = recipe.Build(parent);
    if (copy) CopyNode(original, *copy);
    return copy;
}

}  // namespace veltrix::ui
