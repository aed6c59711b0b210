#pragma once

#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Mask.h"
#include "ui/kit/transitions/TransitionTypes.h"

namespace veltrix::kit {

/// Gives `ModalWindowTransition` a sheet with its backdrop, its two dimming layers and its mask.
class ModalWindowBehaviour : public Component, public IAnimatedModalWindow {
public:
    /// A window's root around its content, which fills the sheet and brings its own background. The sheet is a
    /// rounded card on tablets and the whole screen on phones.
    static ui::Element Around(ui::Element content, Vec2 tabletSize = {540, 680});

    Node* GetContent() const override { return _contentRect; }
    void PlayBackgroundFade(QuilTransitionType type, float duration, const Curve& curve) override;
    void DisableBackground() override { _background->GetNode()->SetActive(false); }
    void EnableBackground() override { _background->GetNode()->SetActive(true); }
    /// Stays until it is faded back.
    void PlayModalFullBlackout(QuilTransitionType type, float duration, const Curve& curve) override;
    /// Is gone when it ends, either way.
    void PlayModalContentBlackout(QuilTransitionType type, float duration, const Curve& curve) override;
    void SetMask(bool isOn) override;

protected:
    void Awake() override { SetMask(false); }
    void OnDisable() override;

private:
    ui::Element Compose(const ui::Element& content, Vec2 tabletSize);

    Ref<Node> _contentRect;
    Ref<CanvasGroup> _modalContentBlackoutCanvasGroup;
    Ref<CanvasGroup> _modalFullBlackoutCanvasGroup;
    Ref<Image> _background;
    Ref<Mask> _mask;
    Ref<Graphic> _maskGraphic;
};

}  // namespace veltrix::kit
