#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/text/TextStyle.h"

namespace veltrix::engine {

class Sprite;
struct TextContent;

/// One glyph of one font, or an inline sprite, with the looks that tags gave it.
struct GlyphLook {
    std::shared_ptr<FontFace> face;
    uint32_t glyph = 0;
    std::shared_ptr<Sprite> sprite;
    float size = 0;
    /// Replaces the text's colour, alpha aside.
    std::optional<Color> color;
    float alpha = 1;
    /// Set where the font has no real bold or italic style.
    bool embolden = false;
    bool slant = false;
};

struct PlacedGlyph {
    GlyphLook look;
    /// The pen position on the baseline; for a sprite, its bottom left corner.
    Vec2 origin{0, 0};
    float advance = 0;
};

/// Lines tile the text: each counts its trailing blanks and line feed, though they add no width.
struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;
    float left = 0;
    float width = 0;
    float baseline = 0;
    float ascent = 0;
    float height = 0;
};

struct CharacterBox {
    int line = 0;
    float left = 0;
    float right = 0;
    bool rightToLeft = false;
};

/// Text placed in a box, in the box's coordinates (y up). Indices count the code points of the text without its tags;
/// a sprite or icon counts as one.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    /// One for each character of `lines`.
    std::vector<CharacterBox> characters;
    /// Around the lines.
    Rect bounds;
    /// The size in use, which auto-size may have chosen.
    float fontSize = 0;
    /// Part of the text was cut off, or lies outside the box.
    bool truncated = false;

    /// Where a caret stands before the character (after the last for an index past it), on its line's baseline.
    Vec2 CaretPosition(int index) const;
    /// The caret index nearest to a point.
    int CaretIndexAt(Vec2 point) const;
};

/// A text with its tags read and its glyphs chosen, ready to be measured and laid out any number of times.
/// It needs no renderer. Missing glyphs, icons and sprites go to `Problems`.
class ShapedText {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    ShapedText(std::string_view text, const TextStyle& style);

    /// The size that shows the whole text when lines wrap at `width`; zero for an empty text.
    /// Auto-sized text is measured at its largest size that splits no word at that width.
    Vec2 PreferredSize(float width = kUnbounded) const;
    TextLayout LayOut(const Rect& box) const;
    /// The text without its tags.
    std::string PlainText() const;

private:
    std::shared_ptr<const TextContent> _content;
};

}  // namespace veltrix::engine
