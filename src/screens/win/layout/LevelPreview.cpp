#include "screens/win/layout/LevelPreview.h"

#include "engine/ui/Ui.h"

namespace veltrix::screens {

namespace {

constexpr float kCornerRadius = 24;
/// Keeps the picture's square corners inside the card's round ones.
constexpr float kPictureMargin = 12;

}  // namespace

ui::Element LevelPreview::Template(ui::Element decoration) {
    return ui::View<LevelPreview>([decoration](LevelPreview& preview) { return preview.Compose(decoration); });
}

ui::Element LevelPreview::Compose(const ui::Element& decoration) {
    ui::Element shadow = ui::Panel({.radius = kCornerRadius, .softness = 14}).Name("Shadow").Offset(0, -6);
    ui::Element picture = ui::TextureView().Name("Miniature").Inset(kPictureMargin).NeverMirrored();
    // The card comes with the shadow as the miniature lands: until then it is the bare board, as it was in play.
    ui::Element card = ui::Box(shadow.Into(_shadow), ui::Panel({.radius = kCornerRadius}).Name("Card")).Name("Backing");
    return ui::Box(card.Into(_shadowGroup), picture.Into(_previewImage), decoration)
        .With<Canvas>()
        .IgnoreInput()
        .Into(_canvas);
}

void LevelPreview::SetAboveWindow(bool isAbove) {
    _canvas->SortAt(_canvas->RootCanvas()->SortingOrder() + 1);
    _canvas->SetOverrideSorting(isAbove);
}

}  // namespace veltrix::screens
