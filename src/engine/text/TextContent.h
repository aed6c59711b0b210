#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace veltrix::engine {

struct ShapedCharacter {
    /// With `spacing`, which the last character of a line does without.
    float advance = 0;
    float spacing = 0;
    float size = 0;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    /// Marks and the later parts of an emoji stay with the character before them.
    bool isAttached = false;
    int firstGlyph = 0;
    int glyphCount = 0;
};

/// A text with its glyphs chosen, measured at `baseSize`. Auto-size scales all of it alike, so it is shaped only once.
struct TextContent {
    TextStyle style;
    float baseSize = 0;
    /// Lines take their height from it alone, so that a fallback glyph never makes a line jump.
    std::shared_ptr<FontFace> face;
    std::u32string text;
    std::vector<ShapedCharacter> characters;
    /// Odd for characters that run from the right.
    std::vector<uint8_t> levels;
    /// Origins are relative to the pen position of the glyph's character.
    std::vector<PlacedGlyph> glyphs;
    std::optional<PlacedGlyph> ellipsis;
    /// Whether a line may begin at each character. Filled when a line first has to wrap.
    mutable std::vector<bool> breaks;
};

TextContent ShapeText(std::string_view text, const TextStyle& style);

}  // namespace veltrix::engine
