/*
 * Builds the gallery's card of text: a paragraph that mixes markup tags, an icon, an emoji, Arabic
 * and a sprite, then a row of text effects, then a row of ways to fit text into a box.
 * TextExhibits assembles the column, with Boxed giving the fitting samples equal frames.
 */
#include "driver/samples/engine/GalleryPages.h"

namespace veltrix::driver::gallery {
namespace {

/// "Welcome", joined and in visual order.
constexpr const char* kArabic = "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3";

// The frame is 40 high and the inset takes 2 from top and bottom, which leaves 36 for the text.
// The text is copied first, because the parameter is const.
ui::Element Boxed(const ui::Element& text) {
    return ui::Panel({.color = kPale, .radius = 8}, ui::Element(text).Inset({6, 2})).Height(40);
}

}  // namespace

ui::Element TextExhibits() {
    // The alpha tag has no closing form here, so the full value is set again after the word. The
    // hexadecimal 66 is 102 of 255, or 40 per cent.
    const std::string rich =
        "Rich <b>bold</b>, <i>slanted</i>, <color=#2E87ED>blue</color>, <alpha=#66>faint<alpha=#FF>, "
        "<size=18>large</size> " +
        IconText("settings") + " \U0001F600 " + kArabic +
        " and wrapped at the edge of the card. <sprite=common/coin>\n<align=center>Centred by a tag</align>";
    // Shared by the two effect samples so that they differ in colour and effect but not in size or
    // weight.
    const auto display = [](const char* text, Color color, const TextEffects& effects) {
        return ui::Text(text, {.size = 22, .weight = FontWeight::Heavy, .color = color, .effects = effects});
    };
    return ui::Column(
        {.spacing = 6}, ui::Text(rich, {.size = 14, .align = TextAlignment::Left}),
        ui::Row(
            {.equal = true}, display("Outline", kGold, {.outlineWidth = 1.5f, .outlineColor = kInk}),
            display("Shadow", kBlue, {.shadowColor = kInk.WithAlpha(0.4f), .shadowOffset = {0, -2}, .shadowBlur = 2}),
            ui::Text("SPACED", {.size = 14}).Set<Label>([](Label& label) { label.SetCharacterSpacing(25); })),
        ui::Row({.spacing = 8, .equal = true}, Boxed(ui::Text("Shrinks until all of it fits its box")),
                Boxed(ui::Text("Auto").Set<Label>([](Label& label) { label.SetAutoSize(10, 60); })),
                Boxed(ui::Text("Ends in an ellipsis",
                               {.size = 14, .wrap = false, .shrink = 1, .overflow = TextOverflow::Ellipsis}))));
}

}  // namespace veltrix::driver::gallery
