#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace veltrix::engine {

/// The display of the simulated device, in pixels from its lower left.
struct ScreenMetrics {
    Vec2Int size{390, 844};
    /// Pixels per point.
    float scale = 1;
    float dpi = 160;
    /// Empty means the whole screen.
    Rect safeArea;

    bool operator==(const ScreenMetrics&) const = default;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static const ScreenMetrics& Metrics();
    static int Width() { return Metrics().size.x; }
    static int Height() { return Metrics().size.y; }
    static Vec2 Size() { return Metrics().size; }
    static float Scale() { return Metrics().scale; }
    static float Dpi() { return Metrics().dpi; }
    static Rect SafeArea();
    /// By the screen's shape: `Portrait` or `LandscapeLeft`.
    static ScreenOrientation Orientation();

    /// What the game allows; a simulated device turns only under `AutoRotation`, the default.
    static ScreenOrientation RequestedOrientation();
    static void RequestOrientation(ScreenOrientation orientation);
    /// Which orientations `AutoRotation` may turn to; at first, all.
    static bool IsAutoRotationAllowed(ScreenOrientation orientation);
    static void AllowAutoRotation(ScreenOrientation orientation, bool allowed);
    /// Whether the game keeps the display from sleeping.
    static bool KeepsAwake();
    static void SetKeepAwake(bool keepAwake);

    /// For the host; raises `Changed` if anything differs.
    static void SetMetrics(const ScreenMetrics& metrics);
    static Event<>& Changed();
};

}  // namespace veltrix::engine
