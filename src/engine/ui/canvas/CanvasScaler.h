#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace veltrix::engine {

/// How a reference resolution is laid on a screen of another shape.
enum class ScreenMatch {
    /// The canvas is at least as large as the reference both ways.
    Expand,
    /// The canvas is at most as large as the reference both ways.
    Shrink,
    Width,
    Height,
};

/// Chooses the pixels per unit of the root canvas on its node. Until it is given a reference resolution, and for a
/// canvas without a scaler, a unit is a point.
class CanvasScaler : public Component {
public:
    /// The screen's size in points until one is set.
    Vec2 ReferenceResolution() const;
    void SetReferenceResolution(Vec2 resolution);
    ScreenMatch Match() const { return _match; }
    void SetMatch(ScreenMatch match);

    /// Screen pixels per canvas unit, on the present screen.
    float ScaleFactor() const;

protected:
    void OnEnable() override { RefitCanvas(); }
    void OnDisable() override { RefitCanvas(); }

private:
    void RefitCanvas();

    Vec2 _referenceResolution{0, 0};
    ScreenMatch _match = ScreenMatch::Expand;
};

}  // namespace veltrix::engine
