/*
 * Looks arrow colours up in a fixed palette, by name or by index. The name look-ups share one scan
 * of the table, and a miss gives nullopt rather than a substitute colour; Parse alone works
 * without the palette.
 */
#include "levels/description/ArrowColorsProvider.h"

#include "engine/base/Strings.h"

namespace veltrix::levels {
namespace {

// Stored levels hold indices into this table, so its order never changes.
constexpr ArrowColorsProvider::Entry kPalette[ArrowColorsProvider::kCount] = {
    {"coral", Color::Hex(0xFF625B)},  {"red", Color::Hex(0xE32636)},        {"burgundy", Color::Hex(0xA9144F)},
    {"yellow", Color::Hex(0xFFC02D)}, {"peach", Color::Hex(0xF08A5D)},      {"orange", Color::Hex(0xFF870D)},
    {"lime", Color::Hex(0xA6CB1A)},   {"chartreuse", Color::Hex(0x61C653)}, {"green", Color::Hex(0x169B50)},
    {"cyan", Color::Hex(0x05B5AF)},   {"sky", Color::Hex(0x36ABF0)},        {"blue", Color::Hex(0x1674D4)},
    {"navy", Color::Hex(0x1F49AD)},   {"lilac", Color::Hex(0xA779E8)},      {"purple", Color::Hex(0x713BCE)},
    {"pink", Color::Hex(0xF4519D)},   {"beige", Color::Hex(0xE4D195)},      {"sand", Color::Hex(0xD3A04D)},
    {"brown", Color::Hex(0xA8613F)},
};

}  // namespace

// The result counts from 0, unlike an arrow's colorIndex: "Red" gives 1 here, and an arrow of that
// colour stores 2.
std::optional<int> ArrowColorsProvider::TryGetIndex(std::string_view name) {
    for (int index = 0; index < kCount; ++index) {
        if (EqualsIgnoreCase(kPalette[index].name, name)) return index;
    }
    return std::nullopt;
}

std::optional<Color> ArrowColorsProvider::TryGetColor(std::string_view name) {
    const auto index = TryGetIndex(name);
    return index ? std::optional(kPalette[*index].color) : std::nullopt;
}

// Takes the palette index, so a colorIndex must be lowered by 1 first. Valid values are 0 to 18; a
// colorIndex of 0 becomes -1 and gives nullopt.
std::optional<ArrowColorsProvider::Entry> ArrowColorsProvider::TryGetByIndex(int index) {
    return index >= 0 && index < kCount ? std::optional(kPalette[index]) : std::nullopt;
}

Color ArrowColorsProvider::Parse(std::string_view hex) {
    return Color::Parse(hex).value_or(Color::Clear());
}

}  // namespace veltrix::levels
