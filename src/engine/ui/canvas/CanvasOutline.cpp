/*
 * Flattens a canvas's active nodes into a list, parents before children, and works out what each
 * passes down. The list is rebuilt only when the structure version changes, but alpha, blocking
 * and the canvas and raycaster switches are read from the components at each use, so changing them
 * needs no rebuild. The ancestors are kept separately, to supply the state the walk starts with.
 */
#include "engine/ui/canvas/CanvasOutline.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"

namespace veltrix::engine {
namespace {

// Fills an empty slot if the component has the type, so the first of a kind on a node wins.
template <class T>
bool Take(Component* component, T*& slot) {
    if (slot) return false;
    slot = dynamic_cast<T*>(component);
    return slot != nullptr;
}

}  // namespace

CanvasOutline::Inherited CanvasOutline::Inherited::Through(const Entry& entry) const {
    Inherited next = *this;
    if (entry.group) {
        // Starts afresh but keeps the raycaster state, which groups do not govern: under 0.5, a
        // group of alpha 0.8 gives 0.8, not 0.4.
        if (entry.group->IgnoresParentGroups()) next = {.raycasterOn = raycasterOn};
        next.opacity *= entry.group->Alpha();
        next.groupsBlock = next.groupsBlock && entry.group->BlocksRaycasts();
    }
    // The nearest raycaster replaces the state from above, so an enabled one works under a
    // disabled one.
    if (entry.raycaster) next.raycasterOn = entry.raycaster->IsEnabled();
    if (entry.control) next.opacity *= entry.control->Opacity();
    return next;
}

void CanvasOutline::Refresh(Node& root) {
    if (!_entries.empty() && _structureVersion == Scenes::StructureVersion()) return;
    _structureVersion = Scenes::StructureVersion();
    _entries.clear();
    Append(root);
    _ancestors.clear();
    for (Node* ancestor = root.Parent(); ancestor; ancestor = ancestor->Parent()) {
        // Put in front so that the topmost comes first; a group that ignores its parents must be
        // applied after them.
        _ancestors.insert(_ancestors.begin(), Describe(*ancestor));
    }
}

CanvasOutline::Inherited CanvasOutline::FromAncestors() const {
    Inherited inherited;
    for (const Entry& ancestor : _ancestors) inherited = inherited.Through(ancestor);
    return inherited;
}

bool CanvasOutline::IsForeign(size_t index) const {
    const Canvas* canvas = _entries[index].canvas;
    // The canvas's own node, at index 0, is exempt, or a canvas that overrides sorting would skip
    // itself.
    return index > 0 && canvas && (!canvas->IsEnabled() || canvas->OverridesSorting());
}

CanvasOutline::Entry CanvasOutline::Describe(Node& node) {
    Entry entry{.node = &node};
    for (Component* component : node.Components()) {
        if (component->IsEnabled()) {
            if (Take(component, entry.graphic)) continue;
            // Most of the rest only take part in layout.
            if (dynamic_cast<LayoutComponent*>(component)) continue;
            if (Take(component, entry.control) || Take(component, entry.group)) continue;
            if (Take(component, entry.rectMask) || Take(component, entry.mask)) continue;
            if (auto* renderer = dynamic_cast<Renderer*>(component)) entry.renderers.push_back(renderer);
        }
        if (!Take(component, entry.canvas)) Take(component, entry.raycaster);
    }
    if (!entry.graphic) entry.mask = nullptr;
    return entry;
}

void CanvasOutline::Append(Node& node) {
    const size_t index = _entries.size();
    _entries.push_back(Describe(node));
    for (Node* child : node.Children()) {
        if (child->IsActiveSelf()) Append(*child);
    }
    // Goes through the index, since appending children may move the entries in memory.
    _entries[index].end = _entries.size();
}

}  // namespace veltrix::engine
