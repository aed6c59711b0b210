#pragma once

#include "engine/ui/layout/LayoutComponent.h"

// Components that size their own node. Each stands back where the parent's group decides the size.
namespace veltrix::engine {

enum class SizeFit { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

/// Gives the node the size that its content asks for.
class ContentSizeFitter : public LayoutComponent, public ILayoutSelfController {
public:
    explicit ContentSizeFitter(SizeFit horizontal = SizeFit::Unconstrained, SizeFit vertical = SizeFit::Unconstrained)
        : _fit{horizontal, vertical} {}

    SizeFit Fit(Axis axis) const { return _fit[static_cast<int>(axis)]; }
    void SetFit(Axis axis, SizeFit fit) { SetAndMarkDirty(_fit[static_cast<int>(axis)], fit); }

    void SetLayout(Axis axis) override;

private:
    SizeFit _fit[2];
};

enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// Keeps width over height at a ratio. The two modes that follow the parent take over the node's anchors.
class AspectRatioFitter : public LayoutComponent, public ILayoutSelfController, public ILayoutElement {
public:
    explicit AspectRatioFitter(float ratio = 1, AspectMode mode = AspectMode::FitInParent)
        : _ratio(ratio), _mode(mode) {}

    float Ratio() const { return _ratio; }
    void SetRatio(float ratio) { SetAndMarkDirty(_ratio, ratio); }
    void SetMode(AspectMode mode) { SetAndMarkDirty(_mode, mode); }

    void SetLayout(Axis axis) override;
    LayoutSizes GetLayoutSizes(Axis axis) const override;
    int LayoutPriority() const override { return 1; }

private:
    bool Derives(Axis axis) const;
    float DerivedSize(Axis axis) const;

    float _ratio;
    AspectMode _mode;
};

/// An upper bound for the node's size, in a group or stretched between anchors.
class SizeLimit : public LayoutComponent, public ILayoutSelfController, public ILayoutElement {
public:
    void SetMax(Axis axis, float size) { SetAndMarkDirty(Along(_max, axis), size); }

    void SetLayout(Axis axis) override;
    LayoutSizes GetLayoutSizes(Axis axis) const override { return {.max = Along(_max, axis)}; }

private:
    Vec2 _max{std::numeric_limits<float>::infinity()};
    /// What was taken off the size that the anchors give, to be returned when there is less room.
    Vec2 _withheld{0, 0};
};

}  // namespace veltrix::engine
