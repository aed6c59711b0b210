#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutTypes.h"

// Masks limit both drawing and hits of a node's descendants, except those under a canvas that overrides sorting.
namespace veltrix::engine {

/// Clips to the node's upright rectangle. Much cheaper than `Mask`.
class RectMask : public Component {
public:
    explicit RectMask(Insets padding = {}) : _padding(padding) {}

    /// Negative insets leave room for shadows.
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { _padding = padding; }

private:
    Insets _padding;
};

/// Clips to the shape of the graphic on its node. Pointers go by the rectangle.
class Mask : public Component {
public:
    explicit Mask(bool showGraphic = true, bool inverted = false) : _showGraphic(showGraphic), _inverted(inverted) {}

    bool ShowsGraphic() const { return _showGraphic; }
    void SetShowGraphic(bool show) { _showGraphic = show; }

    /// The descendants show everywhere but in the shape, which is a hole for pointers too.
    bool IsInverted() const { return _inverted; }
    void SetInverted(bool inverted) { _inverted = inverted; }

private:
    bool _showGraphic;
    bool _inverted;
};

}  // namespace veltrix::engine
