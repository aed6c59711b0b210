#pragma once

#include "engine/ui/Ui.h"
#include "themes/Palette.h"
#include "ui/kit/builders/Words.h"

namespace veltrix::kit {

inline constexpr float kPageMargin = 20;
/// On tablets, a column of content is no wider than this.
inline constexpr float kMaxContentWidth = 560;

inline constexpr ui::VerticalGradient kBlueGradient{palette::kBlueTop, palette::kBlueBottom};
inline constexpr ui::VerticalGradient kPurpleGradient{palette::kPurpleTop, palette::kPurpleBottom};

struct CardOptions {
    float spacing = 8;
    Insets padding = 16;
    float radius = 20;
    /// The page's white, unless it has a colour or a gradient.
    std::optional<ui::Ink> color;
    ui::VerticalGradient gradient;
    bool shadow = true;
};

/// A rounded column.
ui::Element Card(const CardOptions& options);
ui::Element Card(const CardOptions& options, const ui::Content auto&... children) {
    return Card(options).Add(children...);
}
ui::Element Card(const ui::Content auto&... children) {
    return Card(CardOptions{}).Add(children...);
}

/// A small pill around a word or a number, such as "Hard" or "-60%".
ui::Element Chip(const Words& text, ui::Ink background = palette::kPale, ui::Ink ink = palette::kInk);
/// A white icon on a rounded square, as at the start of a row of settings.
ui::Element IconTile(const std::string& icon, ui::Ink color, float size = 32);
/// A hairline across a column.
ui::Element Divider();

}  // namespace veltrix::kit
