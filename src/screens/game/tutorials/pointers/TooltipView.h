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

        bool operator==(const AppearSettings&) const = default;
    };

    /// Its parent should be as wide as the screen.
    static ui::Element Template() { return ui::View<TooltipView>(&TooltipView::Compose); }

    /// Puts the tip that far beneath the world point.
    void SetPosition(Vec2 point, float offsetY);
    void Show(const std::string& textKey, const AppearSettings& settings);
    /// Without its tip, centred on its parent, with its lower edge `gap` above the control's upper edge. It follows
    /// the control when a resized window moves it, and its own height when the text wraps anew.
    void ShowAbove(Node& control, float gap, const std::string& textKey, const AppearSettings& settings);
    void Hide();

private:
    ui::Element Compose();
    /// The button may outlive the bubble, and must not call a tap action of the tutorial that has gone.
    void OnDestroy() override;
    /// Placed against the parent's centre, the bubble would otherwise stay put while the control moves under it;
    /// the appear tween owns the position while it plays.
    void LateUpdate() override;
    bool NeedsEveryFrame() const override { return false; }
    void PlaceAbove();

    Ref<Label> _text;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _tip;
    Ref<Button> _button;
    Ref<Image> _background;
    Tween _tween;
    /// What `ShowAbove` follows, and the control's corner and the bubble's height it was last placed for.
    Ref<Node> _control;
    float _gap = 0;
    Vec2 _placedCorner;
    float _placedHeight = 0;
};

}  // namespace veltrix::screens
