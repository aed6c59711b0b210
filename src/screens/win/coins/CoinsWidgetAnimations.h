#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace veltrix::screens {

class CoinsProgressWidgetController;

/// An animation of the coins widget. Its `Play` builds, starts and gives a sequence, which lives as long as the
/// animation's own node.
class CoinsWidgetAnimation : public Component {
public:
    explicit CoinsWidgetAnimation(CoinsProgressWidgetController* coinsWidget) : _coinsWidget(coinsWidget) {}

protected:
    Ref<CoinsProgressWidgetController> _coinsWidget;
};

/// The bar's advance by the level just won, and then its levels text.
class CoinsWidgetIncreaseAnimation final : public CoinsWidgetAnimation {
public:
    using CoinsWidgetAnimation::CoinsWidgetAnimation;
    Sequence Play(float to, int levelsTo, Action onComplete = {});
};

/// The chest opens behind a flash of rays.
class CoinsWidgetRewardAnimation final : public CoinsWidgetAnimation {
public:
    using CoinsWidgetAnimation::CoinsWidgetAnimation;
    Sequence Play(Action onComplete = {});
};

/// Once the reward is paid: the chest closes and the bar's fill fades; the bar's value stays.
class CoinsWidgetResetAnimation final : public CoinsWidgetAnimation {
public:
    using CoinsWidgetAnimation::CoinsWidgetAnimation;
    Sequence Play(Action onComplete = {});
};

}  // namespace veltrix::screens
