#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace veltrix::engine {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class Mask;
class Node;
class RectMask;
class Renderer;
class Selectable;

/// The active nodes of a canvas in drawing order, each with the components that matter to drawing and hits. It spares
/// every frame the search for them, and is made again when the scene's structure changes.
class CanvasOutline {
public:
    /// Only enabled components are noted, but for the canvas and the raycaster, which act by being disabled.
    struct Entry {
        Node* node = nullptr;
        /// The index after its last descendant.
        size_t end = 0;
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        GraphicRaycaster* raycaster = nullptr;
        RectMask* rectMask = nullptr;
        Mask* mask = nullptr;
        Selectable* control = nullptr;
        std::vector<Renderer*> renderers;
    };

    /// What a node has from those above it.
    struct Inherited {
        float opacity = 1;
        bool groupsBlock = true;
        bool raycasterOn = true;

        /// The same for the entry's node and those under it.
        Inherited Through(const Entry& entry) const;
        bool CatchesPointers() const { return groupsBlock && raycasterOn; }
    };

    void Refresh(Node& root);

    const std::vector<Entry>& Entries() const { return _entries; }
    /// What the canvas's own node has from its ancestors.
    Inherited FromAncestors() const;
    /// Whether the entry starts a nested canvas that is switched off or that draws and sorts itself.
    bool IsForeign(size_t index) const;

private:
    static Entry Describe(Node& node);
    void Append(Node& node);

    std::vector<Entry> _entries;
    std::vector<Entry> _ancestors;
    uint64_t _structureVersion = 0;
};

}  // namespace veltrix::engine
