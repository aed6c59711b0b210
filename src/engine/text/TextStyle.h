#pragma once

#include "engine/text/Font.h"

namespace veltrix::engine {

enum class HorizontalAlignment { Left = 1, Center = 2, Right = 4, Justified = 8 };

/// `Baseline` puts the first baseline on the middle of the box, `Midline` the middle of the letters' ink, and
/// `Capline` the middle of the first line's capitals.
enum class VerticalAlignment {
    Top = 256,
    Middle = 512,
    Bottom = 1024,
    Baseline = 2048,
    Midline = 4096,
    Capline = 8192
};

/// A horizontal alignment plus a vertical one.
enum class TextAlignment {
    TopLeft = 257,
    Top = 258,
    TopRight = 260,
    TopJustified = 264,
    Left = 513,
    Center = 514,
    Right = 516,
    Justified = 520,
    BottomLeft = 1025,
    Bottom = 1026,
    BottomRight = 1028,
    BottomJustified = 1032,
    BaselineLeft = 2049,
    Baseline = 2050,
    BaselineRight = 2052,
    MidlineLeft = 4097,
    Midline = 4098,
    MidlineRight = 4100,
    CaplineLeft = 8193,
    Capline = 8194,
    CaplineRight = 8196,
};

constexpr HorizontalAlignment HorizontalOf(TextAlignment alignment) {
    return static_cast<HorizontalAlignment>(static_cast<int>(alignment) & 0xFF);
}

constexpr VerticalAlignment VerticalOf(TextAlignment alignment) {
    return static_cast<VerticalAlignment>(static_cast<int>(alignment) & 0xFF00);
}

constexpr TextAlignment Combine(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    return static_cast<TextAlignment>(static_cast<int>(horizontal) | static_cast<int>(vertical));
}

/// Left and right swapped; centred and justified text keeps its alignment.
constexpr TextAlignment MirroredAlignment(TextAlignment alignment) {
    switch (HorizontalOf(alignment)) {
        case HorizontalAlignment::Left: return Combine(HorizontalAlignment::Right, VerticalOf(alignment));
        case HorizontalAlignment::Right: return Combine(HorizontalAlignment::Left, VerticalOf(alignment));
        default: return alignment;
    }
}

/// What becomes of text that does not fit its box. The first line always shows.
enum class TextOverflow { Overflow, Ellipsis, Truncate };

/// Everything that decides where glyphs go. Spacings are in hundredths of the font size.
struct TextStyle {
    /// Null means `Font::Default()`.
    FontPtr font;
    float size = 17;
    bool bold = false;
    bool italic = false;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    /// Takes the largest size from `minSize` to `maxSize` at which the text fits with no word split; `size` is unused.
    bool autoSize = false;
    float minSize = 10;
    float maxSize = 72;
    float characterSpacing = 0;
    float wordSpacing = 0;
    float lineSpacing = 0;
    float paragraphSpacing = 0;
    /// Reads the tags b, i, color, alpha, size, align, sprite, icon, br and noparse. Other tags show as text.
    bool richText = true;
    /// Off, characters run left to right as given, which suits text already in visual order. On, the text is in
    /// reading order and lines run from the right; numbers and Latin words keep their own direction.
    /// Arabic letters are never joined here: they arrive in their presentation forms.
    bool rightToLeft = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace veltrix::engine
