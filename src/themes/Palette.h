#pragma once

#include "engine/base/Color.h"

/// The game's colours. Theme files name them without the "k": "@Ink", or "@Ink 0.5" with an alpha.
namespace veltrix::palette {

inline constexpr Color kInk = Color::Hex(0x051242);
inline constexpr Color kSecondaryText = Color::Hex(0x6B7694);
inline constexpr Color kInactive = Color::Hex(0x8E98B3);
inline constexpr Color kDivider = Color::Hex(0xC9D1E8);
inline constexpr Color kPale = Color::Hex(0xF1F4FC);
inline constexpr Color kWhite = Color::White();
inline constexpr Color kBlue = Color::Hex(0x2E87ED);
inline constexpr Color kRed = Color::Hex(0xFF3B2E);
inline constexpr Color kGold = Color::Hex(0xFFC02D);
inline constexpr Color kGreen = Color::Hex(0x169B50);
inline constexpr Color kPurple = Color::Hex(0x713BCE);
inline constexpr Color kOrange = Color::Hex(0xFF8A14);
inline constexpr Color kPink = Color::Hex(0xF5509B);

// The tops and bottoms of the gradients on rewards and offers.
inline constexpr Color kBlueTop = Color::Hex(0x4BA3FF);
inline constexpr Color kBlueBottom = Color::Hex(0x1F68D8);
inline constexpr Color kPurpleTop = Color::Hex(0x9461EA);
inline constexpr Color kPurpleBottom = Color::Hex(0x6430BE);

}  // namespace veltrix::palette
