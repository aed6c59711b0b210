#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LayoutComponent.h"

namespace veltrix::kit {

/// Caps the preferred width of the label on its node: at a fixed width, or at the free half of the stats bar.
class MaxWidthText : public LayoutComponent, public ILayoutElement {
public:
    struct Settings {
        float staticMaxWidth = 300;
        bool useDynamicWidth = true;
        float marginFromCenter = 16;
        float marginFromRight = 16;
    };

    MaxWidthText() = default;
    explicit MaxWidthText(Settings settings) : _settings(settings) {}

    /// The whole bar, and what stands in its middle.
    void SetStatsBar(Node* container, Node* center);

    LayoutSizes GetLayoutSizes(Axis axis) const override;
    int LayoutPriority() const override { return 1; }

private:
    float MaxWidth() const;

    Settings _settings;
    Ref<Node> _statsBarContainer;
    Ref<Node> _heartsObject;
    /// The label on the same node, found at first use.
    mutable Ref<Label> _textComponent;
};

}  // namespace veltrix::kit
