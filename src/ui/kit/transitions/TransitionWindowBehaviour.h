#pragma once

#include "engine/ui/Ui.h"
#include "ui/kit/transitions/TransitionTypes.h"

namespace veltrix::kit {

/// Gives `QuilTransition` a window's content, and a layer that dims the window while another slides over it.
class TransitionWindowBehaviour : public Component, public IAnimatedTransitionWindow {
public:
    /// A window's root around its content, which should fill the screen with its own background.
    static ui::Element Around(ui::Element content);

    Node* GetContent() const override { return _contentRect; }
    void PlayContentBlackoutFade(QuilTransitionType type, float duration, const Curve& curve) override;
    void DisableBlackout() override;

protected:
    ui::Element Blackout();

    Ref<Node> _contentRect;
    Ref<Image> _contentBlackout;
    bool _disableBlackoutAfterFadeIn = true;
};

/// For `QuilTransitionWithManualAlpha`: the layer lies behind the content, and dims what the window slides over.
class LocalTransitionWindowBehaviour : public TransitionWindowBehaviour {
public:
    explicit LocalTransitionWindowBehaviour(bool disableBlackoutAfterFadeIn = true) {
        _disableBlackoutAfterFadeIn = disableBlackoutAfterFadeIn;
    }

    static ui::Element Around(ui::Element content, bool disableBlackoutAfterFadeIn = true);
};

}  // namespace veltrix::kit
