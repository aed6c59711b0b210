/*
 * Draws a ring whose arc, caps and text all follow from one size and one progress value.
 * `Template` stores the font settings before `Compose` runs, because its finishing step calls
 * `UpdateSize`, which reads them. Later, `SetProgressValue` moves the arc and its leading cap
 * together, and `SetTextValue` can change the text alone.
 */
#include "ui/kit/progress/RoundedProgressBar.h"

#include "themes/Themed.h"

namespace veltrix::kit {
namespace {

// The bar's size divided by the ring's thickness, which is also the cap's diameter: a bar of 96
// has a stroke of about 8.47.
constexpr float kSizePerMarker = 11.33333f;

}  // namespace

ui::Element RoundedProgressBar::Template(float size, bool isFontSizeAdjusting, float fontSizeScale) {
    return ui::View<RoundedProgressBar>([=](RoundedProgressBar& bar) {
        bar._isFontSizeAdjusting = isFontSizeAdjusting;
        bar._fontSizeScale = fontSizeScale;
        return bar.Compose(size);
    });
}

void RoundedProgressBar::SetProgress(float progress) {
    // The percentage is cut, not rounded: 0.999 shows 99%.
    SetProgress(progress, std::to_string(static_cast<int>(progress * 100)) + "%");
}

void RoundedProgressBar::SetProgress(float progress, std::string text) {
    SetProgressValue(progress);
    SetTextValue(std::move(text));
}

void RoundedProgressBar::SetProgressValue(float progress) {
    // Negative angles turn clockwise, so 0.25 puts the moving cap at -90 degrees, where a quarter
    // arc ends. The static cap stays at the top, where the arc begins.
    _dynamic->SetLocalRotation(-360 * progress);
    _progressImage->SetFillAmount(progress);
}

void RoundedProgressBar::UpdateSize() {
    LayoutElement& element = *GetNode()->GetComponent<LayoutElement>();
    // The minimum width is the source of every other measure, so a resize sets it first and then
    // calls this. At 96 with a font scale of 0.3 the text size is 28.8.
    const float size = element.MinWidth();
    const float marker = size / kSizePerMarker;
    element.SetMinHeight(size);
    GetNode()->SetSize(Vec2(size));
    _back->SetStroke(marker);
    _progressImage->SetStroke(marker);
    _static->SetSize(Vec2(marker));
    _dynamic->SetSize(Vec2(marker));
    if (_isFontSizeAdjusting) _value->SetFontSize(size * _fontSizeScale);
}

ui::Element RoundedProgressBar::Compose(float size) {
    using themes::CommonThemeColor;
    const ui::Ink accent = ui::Themed(CommonThemeColor::MainColor);
    // With its pivot on the bar's centre, a marker turns along the ring.
    const ui::Element marker = ui::Circle(0, accent).Pivot({0.5f, 1 - kSizePerMarker / 2});
    const ui::TextOptions text{.weight = FontWeight::Bold, .color = ui::Themed(CommonThemeColor::Label), .wrap = false};

    return ui::Element("Ring")
        .Size(size)
        .MinWidth(size)
        .IgnoreInput()
        .Add(ui::Pill(ui::Themed(CommonThemeColor::QuilGray4)).Name("Back").Into(_back),
             ui::Pill(accent).Name("Progress").Into(_progressImage), ui::Element(marker).Into(_static),
             ui::Element(marker).Into(_dynamic), ui::Text("", text).Anchors(Vec2(0.15f), Vec2(0.85f)).Into(_value))
        .Finish([this](Node&) {
            // The fill has to start at the top, where the static cap sits, or the arc and its caps
            // would not meet.
            _progressImage->SetFill({.method = FillMethod::Radial, .origin = FillOrigin::Top});
            UpdateSize();
            SetProgress(0);
        });
}

}  // namespace veltrix::kit
