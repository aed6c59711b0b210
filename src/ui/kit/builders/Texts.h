#pragma once

#include "engine/ui/builder/Element.h"
#include "ui/kit/builders/Words.h"

// The game's text styles: `kit::Body("store_hint", {.color = palette::kWhite})`.
namespace veltrix::kit {

/// What differs from the style.
struct TextLook {
    std::optional<ui::Ink> color;
    TextAlignment align = TextAlignment::Center;
    std::optional<float> size;
    std::optional<FontWeight> weight;
    bool wrap = true;
};

/// 26 heavy, in ink: a screen's or a popup's title.
ui::Element Title(const Words& text, const TextLook& look = {});
/// 20 bold, in ink: a section, a card, a navigation bar.
ui::Element Heading(const Words& text, const TextLook& look = {});
/// 17 medium, in ink: a row of a list.
ui::Element Body(const Words& text, const TextLook& look = {});
/// 16 regular, in grey: what explains a title.
ui::Element Description(const Words& text, const TextLook& look = {});
/// 13 medium, in grey.
ui::Element Caption(const Words& text, const TextLook& look = {});

}  // namespace veltrix::kit
