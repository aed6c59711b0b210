/*
 * Builds the parts that popups share, coloured from the theme, and joins them into whole windows.
 * `PopupFrame` stacks the title, the content and the cross into one card and hands it to
 * `AnimatedPopup`, which lays it over the dimmer. Once the nodes exist, a finish step gives both
 * to `QuilPopupAnimation`. `SetWindowSorting` stands apart and works on the canvas of a finished
 * window.
 */
#include "ui/kit/popups/PopupFrame.h"

#include "themes/Themed.h"
#include "ui/kit/builders/Buttons.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {

void SetWindowSorting(Node& window, bool overrideSorting, int sortingOrder) {
    auto* canvas = window.GetComponent<Canvas>();
    if (!canvas) return;
    canvas->SortAt(sortingOrder);
    canvas->SetOverrideSorting(overrideSorting);
}

ui::Element PopupDimmer() {
    // The group takes the fade, which leaves the colour's alpha to the theme.
    return ui::Fill(ui::Themed(themes::CommonThemeColor::BackgroundTransparent)).Name("Dimmer").Alpha(1);
}

ui::PanelOptions PopupCardLook() {
    return {.color = ui::Themed(UiElementsThemeColorKey::popup_background),
            .radius = kPopupRadius,
            .shadow = ui::kSoftShadow};
}

ui::Element PopupTitle(ui::Wording text) {
    return ui::Text(
               std::move(text),
               {.size = 24, .weight = FontWeight::Heavy, .color = ui::Themed(UiElementsThemeColorKey::popup_title)})
        .Name("Title");
}

ui::Element PopupText(ui::Wording text) {
    return ui::Text(std::move(text), {.size = 16, .color = ui::Themed(UiElementsThemeColorKey::popup_text)})
        .Name("Text");
}

ui::Element CloseCross() {
    return CloseButton().At(Align::TopRight, {-4, -4});
}

ui::Element AnimatedPopup(ui::Element card, PopupAnimationOptions animation, ui::Element dimmer) {
    // With a dimmer the card is child 1, without one it is child 0. The flag is kept for the
    // finish step, which sees nodes and no longer the elements.
    const bool hasDimmer = static_cast<bool>(dimmer);
    return ui::Box(dimmer, card).Finish([animation, hasDimmer](Node& root) {
        auto* content = root.Child(hasDimmer ? 1 : 0)->GetOrAddComponent<CanvasGroup>();
        root.AddComponent<QuilPopupAnimation>(animation)->SetParts(hasDimmer ? root.Child(0) : nullptr, content);
    });
}

ui::Element PopupFrame(const PopupFrameOptions& options, const std::vector<ui::Element>& content) {
    // A long title keeps clear of the cross, and stays centred.
    constexpr float kCrossClearance = 16;
    // The title is narrowed only when there is a cross to avoid. At the full width and default
    // padding it gets 327 - 2 * 24 - 2 * 16 = 247.
    const bool makesRoom = options.title && options.close;
    const ui::Element title = makesRoom ? ui::Column({.padding = {kCrossClearance, 0}}, options.title) : options.title;

    const ui::Element card =
        ui::Column({.spacing = options.spacing, .padding = options.padding}, title, content, options.close)
            .Name("Card")
            .Background(options.look)
            .Left(kPopupScreenMargin)
            .Right(kPopupScreenMargin)
            .MaxWidth(kPopupMaxWidth)
            .HugHeight();
    return AnimatedPopup(card, options.animation, options.dimmer);
}

}  // namespace veltrix::kit
