#pragma once

#include "engine/scene/Screen.h"

namespace veltrix::engine {

/// The phone or tablet that a screen size in points stands for.
class SimulatedDevice {
public:
    static constexpr int kTabletShortSide = 600;

    explicit SimulatedDevice(Vec2Int points) : _points(points) {}

    bool IsTablet() const { return std::min(_points.x, _points.y) >= kTabletShortSide; }
    void Turn() { std::swap(_points.x, _points.y); }

    /// Its display when shown in that many pixels, either way up: the device grows to fill a larger window and keeps
    /// its points in a smaller one while the class's smallest device fits. Its class stays the same.
    ScreenMetrics MetricsFor(Vec2Int pixels) const;
    ScreenMetrics MetricsAtScale(float scale) const;

private:
    ScreenMetrics Describe(Vec2Int pixels, float scale) const;

    Vec2Int _points;
};

}  // namespace veltrix::engine
