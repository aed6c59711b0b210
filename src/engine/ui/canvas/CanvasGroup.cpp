/*
 * Tells the controls under a group to refresh when its say over interaction changes, and answers
 * whether a node may be interacted with. Alpha and pointer blocking need no such refresh here.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/controls/Selectable.h"

namespace veltrix::engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) RefreshControls();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (std::exchange(_ignoreParentGroups, ignore) != ignore) RefreshControls();
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!group->_interactable) return false;
        // Checked after the group's own flag, so a group that ignores its parents can still forbid
        // interaction itself.
        if (group->_ignoreParentGroups) break;
    }
    return true;
}

void CanvasGroup::OnEnable() {
    // A group with both flags at their defaults changes no answer, so the search through the
    // subtree is spared.
    if (!_interactable || _ignoreParentGroups) RefreshControls();
}

void CanvasGroup::OnDisable() {
    if (!_interactable || _ignoreParentGroups) RefreshControls();
}

void CanvasGroup::RefreshControls() {
    if (!GetNode() || !GetNode()->IsActiveInHierarchy()) return;
    for (Selectable* control : GetNode()->GetComponentsInChildren<Selectable>()) control->RefreshState();
}

}  // namespace veltrix::engine
