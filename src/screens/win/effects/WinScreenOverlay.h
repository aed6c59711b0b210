#pragma once

#include "engine/ui/builder/Element.h"
#include "engine/ui/controls/ScrollView.h"

namespace veltrix::screens {

/// What stays put above the scrolling content: the bar and wallet at the top and the buttons at the bottom, each on a
/// shade under which the content disappears.
class WinScreenOverlay final : public Component {
public:
    struct Content {
        ui::Element navBar;
        ui::Element wallet;
        ui::Element buttons;
    };

    /// It fills the safe area; the shades reach beyond it.
    static ui::Element Template(Content content);

    /// Everything of the overlay.
    CanvasGroup* HeadCanvasGroup() const { return _headCanvasGroup; }
    CanvasGroup* NavBarCanvasGroup() const { return _navBarCanvasGroup; }
    CanvasGroup* TopCanvasGroup() const { return _topCanvasGroup; }
    CanvasGroup* BottomCanvasGroup() const { return _bottomCanvasGroup; }
    CanvasGroup* ButtonsGroup() const { return _buttonsGroup; }

    void SetColors(Color top, Color bottom);
    void OnScrollValueChanged(const ScrollView& scroll);
    static float CalculateOverlayAlpha(const ScrollView& scroll);

private:
    ui::Element Compose(Content content);

    std::vector<Ref<Graphic>> _topOverlay;
    std::vector<Ref<Graphic>> _bottomOverlay;
    Ref<CanvasGroup> _headCanvasGroup;
    Ref<CanvasGroup> _navBarCanvasGroup;
    Ref<CanvasGroup> _topCanvasGroup;
    Ref<CanvasGroup> _bottomCanvasGroup;
    Ref<CanvasGroup> _buttonsGroup;
};

}  // namespace veltrix::screens
