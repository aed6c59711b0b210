#pragma once

#include "engine/tween/Tweens.h"
#include "engine/tween/ValuePlayhead.h"

/// The ways from a start value that are not a straight line.
namespace veltrix::engine::tween {

ValuePlayhead::Route PunchRoute(Vec2 punch, float duration, PunchOptions options);
ValuePlayhead::Route ShakeRoute(Vec2 strength, float duration, ShakeOptions options);
/// `resolution` is how many straight pieces stand for each curved segment.
ValuePlayhead::Route PathRoute(std::vector<Vec2> points, PathType type, int resolution = 32);

}  // namespace veltrix::engine::tween
