#pragma once

#include "engine/ui/builder/Element.h"
#include "engine/ui/controls/ScrollView.h"

namespace veltrix::screens {

/// The slowly turning rays behind the miniature. They fade as the screen scrolls away from them.
class WinScreenRays final : public Component {
public:
    static ui::Element Template();

    /// In the world.
    Vec2 DefaultPosition() const { return _defaultPosition; }
    /// Only the hue counts: the rays have their own opacity. Taking the scroll's fade into the colour as well would
    /// leave them dim for good after a theme change on a scrolled screen, since the scroll only sets the group.
    void ApplyColor(Color color);
    void PositionOnTarget(const Node& target, bool setAsDefault);
    void OnScrollValueChanged(const ScrollView& scroll);
    static float CalculateAlpha(const ScrollView& scroll);

private:
    ui::Element Compose();
    void Awake() override { _defaultPosition = GetNode()->Position(); }

    Ref<Graphic> _rays;
    Ref<CanvasGroup> _canvasGroup;
    Vec2 _defaultPosition{0, 0};
};

}  // namespace veltrix::screens
