#pragma once

#include "engine/base/Namespace.h"
#include "engine/tween/Curve.h"

/// The curves that the game's animations share. Each animation keeps its own timings beside its code.
namespace veltrix::game_services::curves {

/// Seconds that the spring curves span.
inline constexpr float kSpringDuration = 2;

const Curve& DefaultCurve();
const Curve& EaseBoth();
const Curve& EaseBoth2();
const Curve& EaseOut();
const Curve& EaseIn();
const Curve& Custom1();
const Curve& Custom2();
const Curve& Custom3();
const Curve& Custom4();
const Curve& Custom5();
const Curve& Custom6();
const Curve& Custom7();
const Curve& Custom8();
const Curve& Spring1();
const Curve& Spring2();

}  // namespace veltrix::game_services::curves
