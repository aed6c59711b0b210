#pragma once

#include "engine/ui/Ui.h"

namespace veltrix::kit {

/// A ring that fills clockwise, with a round cap at each end of the arc and a text in the middle.
class RoundedProgressBar : public Component {
public:
    static ui::Element Template(float size = 96, bool isFontSizeAdjusting = true, float fontSizeScale = 0.3f);

    /// From 0 to 1, with the whole percentage as its text.
    void SetProgress(float progress);
    void SetProgress(float progress, std::string text);
    void SetProgressValue(float progress);
    void SetTextValue(std::string text) { _value->SetText(std::move(text)); }

    /// Makes the bar a square as wide as its layout element's minimum width.
    void UpdateSize();

private:
    ui::Element Compose(float size);

    Ref<RoundedImage> _back;
    Ref<RoundedImage> _progressImage;
    Ref<Node> _static;
    Ref<Node> _dynamic;
    Ref<Label> _value;
    bool _isFontSizeAdjusting = true;
    float _fontSizeScale = 0.3f;
};

}  // namespace veltrix::kit
