#pragma once

#include "engine/ui/Ui.h"
#include "screens/win/rate_us/windows/RateUsWindowBase.h"

namespace veltrix::screens {

/// The measures of the filtered window, in points.
struct RateUsFilteredLayout {
    struct Buttons {
        float width1;
        float width2;
        float gap;
        /// The texts have to shrink.
        bool autoSize;
    };

    /// How two texts of these widths share the button row: evenly if they fit, and else in proportion.
    Buttons ShareButtonRow(float contentWidth, float text1, float text2) const;

    float contentMinWidth = 288;
    float contentMaxWidth = 327;
    float contentMinHeight = 338;
    float minContentPadding = 32;
    float minTitleHeight = 28;
    float minDescription1Height = 40;
    float minDescription2Height = 20;
    float spaceBeforeTitle = 40;
    /// From the top, under a title of the lowest height.
    float spaceBeforeStars = 92;
    /// From the title's bottom.
    float spaceBeforeDescription = 98;
    float spaceBetweenDescription = 6;
    float spaceAfterDescription = 106;
    float starsSpace = 1;
    float starsSpaceSmall = 0;
    float starsSize = 50;
    float starsSizeSmall = 44;
    /// Narrower content has the small stars.
    float starsSmallResolution = 312;
    float buttonMargins = 24;
    float buttonPaddings = 16;
    float buttonSpaceDefault = 16;
    float buttonSpaceMin = 8;
};

/// A question over five stars, with the negative answer beside the positive one.
class RateUsFilteredWindowView final : public RateUsViewBase {
public:
    static ui::Element Template();

    /// The background closes too.
    void SubscribeButtons(Action onYes, Action onNo, Action onClose);
    /// Does nothing until the controller has given the localisation step.
    void UpdateLayout();
    void SetUpdateLocalization(Action step) { _updateLocalization = std::move(step); }

private:
    ui::Element Compose();
    void OnRectSizeChanged() override;
    void LayOutTexts();
    void LayOutStars();
    void LayOutButtons();

    RateUsFilteredLayout _layout;
    Ref<Node> _contentRect;
    Ref<Node> _starsRect;
    std::vector<Ref<Node>> _starsRects;
    Ref<Label> _title;
    Ref<Label> _description1;
    Ref<Label> _description2;
    Ref<Label> _button1Text;
    Ref<Label> _button2Text;
    Ref<Button> _buttonNo;
    Ref<Button> _buttonYes;
    Ref<Button> _close;
    Ref<Button> _background;
    /// The root's, at the last change of size.
    float _width = 0;
    Action _updateLocalization;
};

}  // namespace veltrix::screens
