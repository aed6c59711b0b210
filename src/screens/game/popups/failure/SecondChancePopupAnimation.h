#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::screens {

/// On the root of a failure popup: dims the level, and grows the card and the offer from half their size.
class SecondChancePopupAnimation final : public Component, public ui::IShowAnimation, public ui::IHideAnimation {
public:
    /// Filled in by the template.
    struct Parts {
        Ref<Graphic> background;
        Ref<CanvasGroup> canvasGroup;
        std::vector<Ref<Node>> scaledContent;
    } parts;

    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

private:
    void Awake() override { _backgroundStartColor = parts.background->GetColor(); }
    void SetLook(float backgroundAlpha, float contentAlpha, float scale);
    Sequence AnimateTo(float backgroundAlpha, float backgroundDuration, float contentAlpha, float scale,
                       float contentDuration, const Curve& curve);

    Color _backgroundStartColor;
};

}  // namespace veltrix::screens
