/*
 * Converts colours between text, floating-point channels and packed bytes. Output goes through
 * `ToByte`, which clamps each channel, so values pushed out of range by colour arithmetic cannot
 * spill into a neighbouring channel.
 */
#include "engine/base/Color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace veltrix::engine {

namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF0000},     {"green", 0x008000},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500},  {"purple", 0x800080},
    {"grey", 0x808080},  {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF}, {"brown", 0xA52A2A},
};

uint32_t ToByte(float channel) {
    // Rounds to nearest, so 0.5 gives 128. NaN fails the comparison and becomes 0.
    return channel > 0 ? static_cast<uint32_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, rgb] : kNamedColors) {
            if (EqualsIgnoreCase(name, text)) return Hex(rgb);
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    std::string digits;
    // Short forms double each digit: "2E8" becomes "22EE88", then "22EE88FF" with full alpha.
    // Other lengths miss 8 digits and are refused.
    for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";
    if (digits.size() != 8) return std::nullopt;

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so stopping early means bad
    // input.
    if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Hex(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

std::string Color::ToHexRgb() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::ToHexRgba() const {
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(a));
}

uint32_t Color::ToRgba8() const {
    // Red is in the lowest byte, which comes first in little-endian memory: opaque red is
    // 0xFF0000FF.
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}

}  // namespace veltrix::engine
