/*
 * Wraps text in rich-text tags for colour and size; the float colour form converts its channels to
 * bytes and hands over to the byte form.
 */
#include "core/extensions/RichTextTags.h"

#include <fmt/format.h>

#include "engine/base/Math.h"

namespace veltrix::core {

std::string ToStringColorize(std::string_view text, Color color) {
    // Clamped before scaling, so a channel of 1.5 becomes 255 instead of wrapping in the cast.
    const auto toByte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255.0f)); };
    return ToStringColorize(text, Color32(toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)));
}

std::string ToStringColorize(std::string_view text, Color32 color) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", color.r, color.g, color.b, color.a, text);
}

std::string ToStringSized(std::string_view text, float size) {
    return fmt::format("<size={}>{}</size>", size, text);
}

}  // namespace veltrix::core
