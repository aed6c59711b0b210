#pragma once

#include <memory>

#include "engine/tween/Curve.h"

namespace veltrix::engine {

// clang-format off
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How progress follows time: a named ease or a curve. `Unset` is `OutQuad`.
class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    /// `overshoot` is how far the back eases go, and the elastic ones' amplitude.
    Easing(Ease ease = Ease::OutQuad, float overshoot = kDefaultOvershoot) : _ease(ease), _overshoot(overshoot) {}
    /// The curve's own time, from 0 to its last key, is stretched over the tween.
    Easing(Curve curve) : _curve(std::make_shared<const Curve>(std::move(curve))) {}

    /// `t` is from 0 to 1.
    float operator()(float t) const;

private:
    Ease _ease = Ease::Linear;
    float _overshoot = kDefaultOvershoot;
    std::shared_ptr<const Curve> _curve;
};

}  // namespace veltrix::engine
