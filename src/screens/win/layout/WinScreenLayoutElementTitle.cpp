/*
 * Composes the headline inside a canvas group, through which its opacity can change without
 * touching the text's own colour.
 */
#include "screens/win/layout/WinScreenLayoutElementTitle.h"

#include "ui/kit/Kit.h"
#include "ui/kit/device/DeviceSpecificValue.h"

namespace veltrix::screens {

namespace {

constexpr float kMaxTitleWidth = 512;
constexpr float kMinHeight = 42;

}  // namespace

ui::Element WinScreenLayoutElementTitle::Template() {
    return ui::View<WinScreenLayoutElementTitle>(&WinScreenLayoutElementTitle::Compose).Name("Title");
}

ui::Element WinScreenLayoutElementTitle::Compose() {
    // Wrapping is off, so a long translation is not broken into lines, though the width is still
    // capped.
    return kit::Title("win_screen_title", {.color = Color::White(), .size = kit::ByDevice(28.0f, 38.0f), .wrap = false})
        .MaxWidth(kMaxTitleWidth)
        .MinHeight(kMinHeight)
        .Into(_canvasGroup);
}

}  // namespace veltrix::screens
