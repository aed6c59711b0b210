#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/Layout.h"

namespace veltrix::engine {

/// Base of components that take part in layout: it asks for a new pass whenever it comes, goes, moves or is resized.
class LayoutComponent : public Component {
protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void OnParentChanged() override { MarkLayoutDirty(); }
    void OnRectSizeChanged() override { Layout::MarkResized(GetNode()); }

    void MarkLayoutDirty() { Layout::MarkDirty(GetNode()); }

    /// For setters.
    template <class T>
    void SetAndMarkDirty(T& field, const T& value) {
        if (std::exchange(field, value) != value) MarkLayoutDirty();
    }
};

}  // namespace veltrix::engine
