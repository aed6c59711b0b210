#pragma once

#include "engine/ui/builder/Element.h"
#include "engine/ui/controls/ScrollView.h"

namespace veltrix::screens {

/// What stays put above the scrolling content: the bar and the wallet at the top, on a shade under which the content
/// disappears, and a shade at the bottom while more content lies below.
class WinScreenOverlay final : public Component {
public:
    struct Content {
        ui::Element navBar;
        ui::Element wallet;
    };

    /// It fills the safe area; the shades reach beyond it.
    static ui::Element Template(Content content);

    /// Everything of the overlay.
    CanvasGroup* HeadCanvasGroup() const { return _headCanvasGroup; }
    CanvasGroup* NavBarCanvasGroup() const { return _navBarCanvasGroup; }
    CanvasGroup* TopCanvasGroup() const { return _topCanvasGroup; }
    CanvasGroup* BottomCanvasGroup() const { return _bottomCanvasGroup; }

    void SetColors(Color top, Color bottom);
    void OnScrollValueChanged(const ScrollView& scroll);
    static float CalculateOverlayAlpha(const ScrollView& scroll);
    /// Full while the content reaches on below the view by the fade's length or more; none at its end.
    static float CalculateBottomAlpha(const ScrollView& scroll);

private:
    ui::Element Compose(Content content);

    std::vector<Ref<Graphic>> _topOverlay;
    std::vector<Ref<Graphic>> _bottomOverlay;
    Ref<CanvasGroup> _headCanvasGroup;
    Ref<CanvasGroup> _navBarCanvasGroup;
    Ref<CanvasGroup> _topCanvasGroup;
    Ref<CanvasGroup> _bottomCanvasGroup;
};

}  // namespace veltrix::screens
