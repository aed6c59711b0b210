#pragma once

#include "engine/tween/Ease.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::daily_challenge {

/// A popup's show and hide: the background dims in and out while the content fades and scales. It runs on real time,
/// so a paused game still opens and closes its popups.
class PopupDefaultAnimation final : public Component, public ui::IShowAnimation, public ui::IHideAnimation {
public:
    static constexpr float kBackgroundShowOpacityDelay = 0.3f;
    static constexpr float kContentShowScalingDelay = 0.4f;
    static constexpr float kContentShowOpacityDelay = 0.25f;
    static constexpr float kContentShowScalingValue = 0.8f;
    static constexpr float kBackgroundHideOpacityDelay = 0.3f;
    static constexpr float kContentHideScalingDelay = 0.2f;
    static constexpr float kContentHideOpacityDelay = 0.2f;
    static constexpr float kContentHideScalingValue = 0.8f;
    static constexpr float kBackgroundOpacity = 0.6f;

    PopupDefaultAnimation();

    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

    Curve _showCurve;
    Curve _hideCurve;
    Ref<Image> _background;
    Ref<CanvasGroup> _contentCanvasGroup;
    Ref<Node> _contentTransform;
};

}  // namespace veltrix::daily_challenge
