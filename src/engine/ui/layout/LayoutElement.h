#pragma once

#include <array>

#include "engine/ui/layout/LayoutComponent.h"

namespace veltrix::engine {

/// How far a group may take a node from its preferred size.
enum class Sizing {
    /// Anywhere from its minimum to its maximum.
    Stretch,
    /// Smaller, but never larger.
    Hug,
    /// Not at all. Without a stated preferred size the node keeps the size it has, so code can resize it directly.
    Fixed,
};

/// Sizes stated by hand, which win over those that graphics and groups ask for. A negative one states nothing.
class LayoutElement : public LayoutComponent, public ILayoutElement {
public:
    float MinWidth() const { return _sizes[0].min; }
    float MinHeight() const { return _sizes[1].min; }
    float PreferredWidth() const { return _sizes[0].preferred; }
    float PreferredHeight() const { return _sizes[1].preferred; }
    float FlexibleWidth() const { return _sizes[0].flexible; }
    float FlexibleHeight() const { return _sizes[1].flexible; }
    void SetMinWidth(float width) { SetAndMarkDirty(_sizes[0].min, width); }
    void SetMinHeight(float height) { SetAndMarkDirty(_sizes[1].min, height); }
    void SetPreferredWidth(float width) { SetAndMarkDirty(_sizes[0].preferred, width); }
    void SetPreferredHeight(float height) { SetAndMarkDirty(_sizes[1].preferred, height); }
    void SetFlexibleWidth(float weight) { SetAndMarkDirty(_sizes[0].flexible, weight); }
    void SetFlexibleHeight(float weight) { SetAndMarkDirty(_sizes[1].flexible, weight); }

    Sizing GetSizing(Axis axis) const { return _sizing[static_cast<int>(axis)]; }
    void SetSizing(Axis axis, Sizing sizing) { SetAndMarkDirty(_sizing[static_cast<int>(axis)], sizing); }

    /// The parent's group neither counts nor moves the node.
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    LayoutSizes GetLayoutSizes(Axis axis) const override { return _sizes[static_cast<int>(axis)]; }
    int LayoutPriority() const override { return _priority; }
    void SetLayoutPriority(int priority) { SetAndMarkDirty(_priority, priority); }

private:
    std::array<LayoutSizes, 2> _sizes;
    std::array<Sizing, 2> _sizing{Sizing::Stretch, Sizing::Stretch};
    int _priority = 1;
    bool _ignoreLayout = false;
};

}  // namespace veltrix::engine
