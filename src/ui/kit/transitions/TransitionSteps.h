#pragma once

#include "engine/base/Callback.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/kit/transitions/TransitionTypes.h"

namespace veltrix::kit {

/// The moves that all window transitions are made of. They run in real time.
struct TransitionSteps {
    static constexpr float kDuration = 0.3f;

    /// Throws `std::out_of_range` for a value that is neither of the two.
    static bool IsForward(QuilTransitionType type);
    /// How far something of that size moves to leave its place; zero for an unknown direction.
    static Vec2 Travel(QuilTransitionDirection direction, Vec2 size);

    static void SlideIn(Node& content, Vec2 start, const Curve& curve, Action onComplete);
    /// The content is put back in its place once `onComplete` has hidden it.
    static void SlideOut(Node& content, Vec2 end, const Curve& curve, Action onComplete);
    /// Fades a dimming layer in to its own alpha, or out from it. Accepts null.
    static void FadeLayer(Graphic* layer, QuilTransitionType type, float duration, const Curve& curve,
                          bool hideAfterFadeIn);
};

}  // namespace veltrix::kit
