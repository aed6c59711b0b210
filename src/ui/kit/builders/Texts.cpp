/*
 * Defines the game's text styles as calls to one helper, each passing its name, size, weight and
 * theme colour. What the caller's `TextLook` sets replaces those defaults one by one.
 */
#include "ui/kit/builders/Texts.h"

#include "engine/ui/builder/Leaves.h"
#include "themes/Themed.h"

namespace veltrix::kit {
namespace {

using themes::CommonThemeColor;

// Size, weight and colour fall back separately: a `Caption` given only a white colour stays 13 and
// medium. Alignment and wrapping have no default per style and come straight from the look, so an
// untouched look is centred and wraps.
ui::Element Styled(const char* name, const Words& text, const TextLook& look, float size, FontWeight weight,
                   CommonThemeColor color) {
    return ui::Text(text, {.size = look.size.value_or(size),
                           .weight = look.weight.value_or(weight),
                           .color = look.color.value_or(ui::Themed(color)),
                           .align = look.align,
                           .wrap = look.wrap})
        .Name(name);
}

}  // namespace

ui::Element Title(const Words& text, const TextLook& look) {
    return Styled("Title", text, look, 26, FontWeight::Heavy, CommonThemeColor::Label);
}

ui::Element Heading(const Words& text, const TextLook& look) {
    return Styled("Heading", text, look, 20, FontWeight::Bold, CommonThemeColor::Label);
}

ui::Element Body(const Words& text, const TextLook& look) {
    return Styled("Body", text, look, 17, FontWeight::Medium, CommonThemeColor::Label);
}

ui::Element Description(const Words& text, const TextLook& look) {
    return Styled("Description", text, look, 16, FontWeight::Regular, CommonThemeColor::Label2);
}

ui::Element Caption(const Words& text, const TextLook& look) {
    return Styled("Caption", text, look, 13, FontWeight::Medium, CommonThemeColor::Label2);
}

}  // namespace veltrix::kit
