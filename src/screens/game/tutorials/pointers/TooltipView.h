#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// A bubble of text that hangs beneath the point that it explains. It starts hidden.
class TooltipView final : public Component {
public:
    struct AppearSettings {
        float delay = 0;
        bool showTip = false;
        /// Without it, taps pass through the bubble.
        Action onTap;
        float offsetY = 0;
    };

    /// Its parent should be as wide as the screen.
    static ui::Element Template() { return ui::View<TooltipView>(&TooltipView::Compose); }

    /// Puts the tip that far beneath the world point.
    void SetPosition(Vec2 point, float offsetY);
    void Show(const std::string& textKey, const AppearSettings& settings);
    /// Without its tip, centred on its parent, with its lower edge `gap` above the world point.
    void ShowAbove(Vec2 worldPoint, float gap, const std::string& textKey, const AppearSettings& settings);
    void Hide();

private:
    ui::Element Compose();
    /// The button may outlive the bubble, and must not call a tap action of the tutorial that has gone.
    void OnDestroy() override;

    Ref<Label> _text;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _tip;
    Ref<Button> _button;
    Ref<Image> _background;
    Tween _tween;
};

}  // namespace veltrix::screens
