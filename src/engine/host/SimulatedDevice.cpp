#include "engine/host/SimulatedDevice.h"

#include <algorithm>

namespace veltrix::engine {
namespace {

constexpr float kPointsPerInch = 160;
// The game takes a diagonal of 7.8 inches or more for a tablet.
constexpr float kLargestPhoneInches = 7.5f;
constexpr float kSmallestTabletInches = 8;

constexpr float kCutOutAspect = 1.9f;
constexpr float kStatusBarPoints = 24;
constexpr float kCutOutPoints = 44;
constexpr float kGestureBarPoints = 16;

// Short side, then long side, in points.
const Vec2 kSmallestPhone{320, 568};
const Vec2 kSmallestTablet{600, 960};

Vec2 ShortThenLong(Vec2Int size) {
    return {std::min(size.x, size.y), std::max(size.x, size.y)};
}

}  // namespace

ScreenMetrics SimulatedDevice::MetricsFor(Vec2Int pixels) const {
    const Vec2 side = ShortThenLong(pixels);
    const Vec2 scales = side / ShortThenLong(_points);
    // A window made smaller than the device keeps a pixel a point, so that its text stays readable, down to the
    // smallest device of its class that the game is laid out for; only below that do the points shrink.
    const Vec2 smallest = IsTablet() ? kSmallestTablet : kSmallestPhone;
    const float least = std::min({1.0f, side.x / smallest.x, side.y / smallest.y});
    return Describe(pixels, std::max(std::min(scales.x, scales.y), least));
}

ScreenMetrics SimulatedDevice::MetricsAtScale(float scale) const {
    return Describe({RoundToInt(_points.x * scale), RoundToInt(_points.y * scale)}, scale);
}

ScreenMetrics SimulatedDevice::Describe(Vec2Int pixels, float scale) const {
    const Vec2 size = pixels;
    const float diagonal = glm::length(size);
    const float usualDpi = kPointsPerInch * scale;
    const float dpi = IsTablet() ? std::min(usualDpi, diagonal / kSmallestTabletInches)
                                 : std::max(usualDpi, diagonal / kLargestPhoneInches);

    const bool hasCutOut = !IsTablet() && size.y > size.x * kCutOutAspect;
    const float top = Round((hasCutOut ? kCutOutPoints : kStatusBarPoints) * scale);
    const float bottom = Round(kGestureBarPoints * scale);
    return {.size = pixels, .scale = scale, .dpi = dpi, .safeArea = {0, bottom, size.x, size.y - top - bottom}};
}

}  // namespace veltrix::engine
