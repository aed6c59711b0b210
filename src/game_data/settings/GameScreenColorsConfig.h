/*
 * Gives the palette's colours their defaults, written as 0xRRGGBB, in members that can be changed
 * on each instance.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Namespace.h"
#include "engine/base/Object.h"

namespace veltrix::game_data {

/// The named colours that the board's palette is made of. The root context binds it.
struct GameScreenColorsConfig : Object {
    Color pearlNightBlue = Color::Hex(0x051242);
    Color skyBlue = Color::Hex(0x2E87ED);
    Color brightSkyBlue = Color::Hex(0x0589F1);
    Color luminousRed = Color::Hex(0xFF3B2E);
    // Differs from `luminousRed` only in the blue byte, 0x30 against 0x2E.
    Color luminousRed3 = Color::Hex(0xFF3B30);
    Color telegrey4 = Color::Hex(0xC9D1E8);
    Color signalWhite = Color::Hex(0xDBE0F0);
    Color lightPink = Color::Hex(0xFFB0AB);
    Color jetBlack = Color::Hex(0x333333);
    // One step of green below `skyBlue`, 0x86 against 0x87; changing one leaves the other as it
    // is.
    Color lightBlue = Color::Hex(0x2E86ED);
    Color dotsDarkGrey = Color::Hex(0x808A9A);
    Color purpleHeart = Color::Hex(0x713BCE);
    Color darkOrange = Color::Hex(0xFF8A00);
    Color toryBlue = Color::Hex(0x1F49AD);
    Color milanoRed = Color::Hex(0xB71515);
};

}  // namespace veltrix::game_data
