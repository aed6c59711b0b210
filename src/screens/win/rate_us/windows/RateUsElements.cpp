/*
 * Builds the shared pieces of the rate-us windows from the kit's shapes, with colours from the
 * theme keys that the caller passes. Texts are given as keys to the localized field's template, so
 * no words are set here.
 */
#include "screens/win/rate_us/windows/RateUsElements.h"

#include "screens/win/rate_us/texts/RateUsLocalizedRichTextField.h"
#include "themes/Themed.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::screens::rate_us {

using Field = RateUsLocalizedRichTextField;

ui::Element Dimmer(RateThemeColorsKey color) {
    return kit::PopupDimmer().Tint(ui::Themed(color));
}

ui::PanelOptions CardLook(RateThemeColorsKey color) {
    // The kit's look is taken whole and only its colour replaced, so the card's shape follows the
    // kit.
    ui::PanelOptions look = kit::PopupCardLook();
    look.color = ui::Themed(color);
    return look;
}

ui::Element Title(const std::string& key, RateThemeColorsKey color) {
    return Field::Template(key, {.size = 24, .weight = FontWeight::Heavy, .color = ui::Themed(color)}).Name("Title");
}

ui::Element Description(const std::string& key, RateThemeColorsKey color, FontWeight weight) {
    return Field::Template(key, {.size = 16, .weight = weight, .color = ui::Themed(color)});
}

ui::Element PillButton(const std::string& key, RateThemeColorsKey face, RateThemeColorsKey text) {
    // Without wrapping a long word stays on one line; the filtered window widens or shrinks it
    // instead.
    const ui::TextOptions look{.weight = FontWeight::Bold, .color = ui::Themed(text), .wrap = false};
    return ui::Pill(ui::Themed(face)).Height(kButtonHeight).Add(Field::Template(key, look).Inset({14, 0})).Tappable();
}

ui::Element CloseCross(RateThemeColorsKey color) {
    // The tappable box is 44 units wide round an icon of 24, which makes the small cross easier to
    // hit.
    return ui::Box(ui::Icon("close", 24, ui::Themed(color)))
        .Name("Close")
        .At(Align::TopRight, {-4, -4})
        .Size(44)
        .Tappable();
}

}  // namespace veltrix::screens::rate_us
