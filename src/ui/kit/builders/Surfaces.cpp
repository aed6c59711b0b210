/*
 * Composes cards, chips, icon tiles and dividers from basic panels, rows and columns, taking
 * colours from the caller or the theme.
 */
#include "ui/kit/builders/Surfaces.h"

#include "themes/Themed.h"

namespace veltrix::kit {

using themes::CommonThemeColor;

ui::Element Card(const CardOptions& options) {
    // White at both ends counts as no gradient; one coloured end is enough to make one.
    const bool hasGradient = options.gradient.top != Color::White() || options.gradient.bottom != Color::White();
    // An explicit colour wins even over a gradient. With a gradient alone the ink stays at its
    // default, and with neither the theme's background is used.
    const ui::Ink color = options.color.value_or(hasGradient ? ui::Ink() : ui::Themed(CommonThemeColor::Background));
    return ui::Column({.spacing = options.spacing, .padding = options.padding})
        .Name("Card")
        .Background({.color = color,
                     .radius = options.radius,
                     .gradient = options.gradient,
                     .shadow = options.shadow ? ui::kSoftShadow : BoxShadow()});
}

ui::Element Chip(const Words& text, ui::Ink background, ui::Ink ink) {
    return ui::Row({.spacing = 4, .padding = {14, 0}},
                   ui::Text(text, {.size = 15, .weight = FontWeight::Bold, .color = std::move(ink), .wrap = false}))
        .Name("Chip")
        .Background({.color = std::move(background), .radius = ui::kRound})
        .Height(30)
        .HugWidth();
}

ui::Element IconTile(const std::string& icon, ui::Ink color, float size) {
    // Corner and icon scale with the tile: at 32, the radius is 8 and the icon 20.
    return ui::Panel({.color = std::move(color), .radius = size / 4},
                     ui::Icon(icon, std::round(size * 0.625f), palette::kWhite).NeverMirrored())
        .Name("IconTile")
        .Size(size);
}

ui::Element Divider() {
    return ui::Fill(ui::Themed(CommonThemeColor::QuilGray4)).Name("Divider").Height(1);
}

}  // namespace veltrix::kit
