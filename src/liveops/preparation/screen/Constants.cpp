/*
 * Defines the accessors of the module's named easing curves, which `Constants.h` only declares.
 * One macro writes them all, so a row with a name and four numbers is a whole definition. The
 * returned reference stays valid between calls because the curve behind it is a function-local
 * static.
 */
#include "liveops/preparation/screen/Constants.h"

#include "liveops/preparation/screen/PreparationEventAnimationUtils.h"

namespace veltrix::preparation {

// Each curve is made once, on its first use.
#define VELTRIX_PREPARATION_CURVE(name, x1, y1, x2, y2)                                          \
    const Curve& Constants::Animation::name() {                                                  \
        static const Curve kCurve = PreparationEventAnimationUtils::CreateCurve(x1, y1, x2, y2); \
        return kCurve;                                                                           \
    }

// In each row x1 and x2 lie within 0 to 1, while y1 or y2 may leave that range, as 1.56 does in
// `JumpCurve1`.
VELTRIX_PREPARATION_CURVE(DefaultCurve, 0.25f, 0.1f, 0.25f, 1)
VELTRIX_PREPARATION_CURVE(JumpCurve1, 0.23f, 1.56f, 0.57f, 1.24f)
VELTRIX_PREPARATION_CURVE(JumpCurve2, 0.13f, 1.45f, 0.4f, 0.99f)
VELTRIX_PREPARATION_CURVE(CustomCurve1, 0.68f, -0.38f, 0.58f, 1)
VELTRIX_PREPARATION_CURVE(CustomCurve2, 0.6f, 3.21f, 0.43f, 0.87f)
VELTRIX_PREPARATION_CURVE(CustomCurve3, 0.42f, 0, 0.58f, 1)
VELTRIX_PREPARATION_CURVE(CustomCurve4, 0.11f, 0.29f, 0.43f, 0.86f)
VELTRIX_PREPARATION_CURVE(CustomCurve5, 0.42f, 0.01f, 0.99f, 0.99f)
VELTRIX_PREPARATION_CURVE(QuilOutCurve, 0, 0, 0.58f, 1)
VELTRIX_PREPARATION_CURVE(QuilInCurve, 0.42f, 0, 1, 1)
VELTRIX_PREPARATION_CURVE(CustomFlyCurve, 0.6f, -0.5f, 0.85f, 1)

#undef VELTRIX_PREPARATION_CURVE

}  // namespace veltrix::preparation
