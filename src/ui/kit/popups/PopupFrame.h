#pragma once

#include "engine/ui/Ui.h"
#include "ui/kit/popups/QuilPopupAnimation.h"

namespace veltrix::kit {

inline constexpr float kPopupMaxWidth = 327;
inline constexpr float kPopupScreenMargin = 16;
/// From the card's sides to its texts and buttons.
inline constexpr float kPopupSideInset = 24;
inline constexpr float kPopupRadius = 24;

/// The width of a popup on a screen that wide.
inline float PopupWidth(float screenWidth, float maxWidth = kPopupMaxWidth, float margin = kPopupScreenMargin) {
    return std::min(maxWidth, screenWidth - 2 * margin);
}

/// Sets or lifts the sorting override of the canvas on a window's root.
void SetWindowSorting(Node& window, bool overrideSorting, int sortingOrder);

ui::Element PopupDimmer();
/// The white card, for `Background` or `Panel`.
ui::PanelOptions PopupCardLook();
ui::Element PopupTitle(ui::Wording text = {});
ui::Element PopupText(ui::Wording text = {});
/// Pinned to the top right corner; add `OnTap` or `Into`.
ui::Element CloseCross();

/// A window's root: the dimmer and the card, with the popup animation on them. What is added lies over both.
ui::Element AnimatedPopup(ui::Element card, PopupAnimationOptions animation = {}, ui::Element dimmer = PopupDimmer());

struct PopupFrameOptions {
    /// A `PopupTitle`, or nothing.
    ui::Element title;
    /// A `CloseCross`, or nothing.
    ui::Element close;
    float spacing = 16;
    Insets padding{kPopupSideInset, 32, kPopupSideInset, 24};
    ui::PanelOptions look = PopupCardLook();
    ui::Element dimmer = PopupDimmer();
    PopupAnimationOptions animation;
};

/// A whole popup: an `AnimatedPopup` whose card, named "Card", is a column of the usual width, as high as it needs.
ui::Element PopupFrame(const PopupFrameOptions& options, const std::vector<ui::Element>& content);

ui::Element PopupFrame(const PopupFrameOptions& options, const ui::Content auto&... children) {
    std::vector<ui::Element> content;
    const auto append = [&content]<class Child>(const Child& child) {
        if constexpr (std::is_same_v<Child, ui::Element>) {
            content.push_back(child);
        } else {
            content.insert(content.end(), child.begin(), child.end());
        }
    };
    (append(children), ...);
    return PopupFrame(options, content);
}

}  // namespace veltrix::kit
