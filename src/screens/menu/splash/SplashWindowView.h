/*
 * Declares the splash view, whose one switch decides whether the logo animates in or stands there
 * from the start.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/builder/Element.h"
#include "ui/framework/windows/AbstractWindowView.h"

namespace veltrix::screens {

/// The logo, settling into place and fading away again.
class SplashWindowView final : public ui::AbstractWindowView, public ui::IShowAnimation, public ui::IHideAnimation {
public:
    static ui::Element Template(bool enableAnimation = true);

    explicit SplashWindowView(bool enableAnimation) : _enableAnimation(enableAnimation) {}

    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

private:
    ui::Element Compose();

    // Set by `Compose` to the logo column's group, so icon and text fade as one; `PlayShow` also
    // scales its node.
    Ref<CanvasGroup> _iconParent;
    bool _enableAnimation;
};

}  // namespace veltrix::screens
