#pragma once

#include "engine/ui/Ui.h"

namespace veltrix::driver::gallery {

inline constexpr Color kInk = Color::Hex(0x051242);
inline constexpr Color kBlue = Color::Hex(0x2E87ED);
inline constexpr Color kPale = Color::Hex(0xF1F4FC);
inline constexpr Color kDivider = Color::Hex(0xC9D1E8);
inline constexpr Color kSecondary = Color::Hex(0x6B7694);
inline constexpr Color kRed = Color::Hex(0xFF3B2E);
inline constexpr Color kGold = Color::Hex(0xFFC02D);
inline constexpr Color kGreen = Color::Hex(0x169B50);
inline constexpr Color kPurple = Color::Hex(0x713BCE);

/// A small exhibit over its caption.
ui::Element Tile(const char* caption, const ui::Element& exhibit);

/// Tiles of shapes, sprites, fills, masks and effects.
std::vector<ui::Element> GraphicTiles();
/// Tiles of what renderers, cameras and emitters draw.
std::vector<ui::Element> WorldTiles();
ui::Element TextExhibits();
ui::Element ControlExhibits();

}  // namespace veltrix::driver::gallery
