/*
 * Packs a float colour into bytes and does integer arithmetic on them, rounding to the nearest
 * step instead of cutting off.
 */
#pragma once

#include <cstdint>

#include "engine/base/Color.h"

namespace veltrix::engine {

/// A colour in four bytes, as pixels and vertices hold it.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    /// Channels outside 0..1 are clamped.
    constexpr Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr Color32 operator*(Color32 o) const {
        return {Multiply(r, o.r), Multiply(g, o.g), Multiply(b, o.b), Multiply(a, o.a)};
    }
    // The factor 255 leaves alpha itself unchanged.
    constexpr Color32 Premultiplied() const { return *this * Color32(a, a, a, 255); }
    constexpr Color32 Unpremultiplied() const { return {Divide(r, a), Divide(g, a), Divide(b, a), a}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t ToByte(float channel) {
        // Adding a half rounds: 0.5 gives 127.5 + 0.5 = 128. NaN fails both comparisons and
        // becomes 0.
        return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(channel * 255 + 0.5f) : 0;
    }
    // 255 acts as one: x times 255 gives x back, and 128 times 128 gives 16511 / 255 = 64.
    static constexpr uint8_t Multiply(unsigned x, unsigned y) { return static_cast<uint8_t>((x * y + 127) / 255); }
    static constexpr uint8_t Divide(unsigned x, unsigned y) {
        // Zero alpha yields 0 instead of a division by zero, and a channel above its alpha stops
        // at 255, so the cast cannot wrap.
        return y == 0 ? 0 : x >= y ? 255 : static_cast<uint8_t>((x * 255 + y / 2) / y);
    }
};

}  // namespace veltrix::engine
