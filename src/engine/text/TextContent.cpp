/*
 * Turns a string and a style into characters with advances and the glyphs that draw them, at the
 * base size. ShapeText parses the tags, finds the text direction and hands each span to Shaper,
 * which splits it into runs of one face. A run goes through the face's shaper or is taken glyph by
 * glyph. Characters match the text index for index and point to their glyphs by first index and
 * count. Spacing comes last, when all advances are known.
 */
#include "engine/text/TextContent.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "engine/assets/Sprites.h"
#include "engine/base/Problems.h"
#include "engine/base/Strings.h"
#include "engine/text/Bidi.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontFallback.h"
#include "engine/text/IconGlyph.h"
#include "engine/text/RichText.h"

namespace veltrix::engine {
namespace {

constexpr char32_t kZeroWidthJoiner = U'\u200D';
constexpr char32_t kEllipsis = U'\u2026';
// A tab has a fixed width, wherever on the line it stands.
constexpr float kTabSpaces = 4;
// Keeps the base size above zero, since layout divides by it.
constexpr float kMinBaseSize = 0.01f;

bool Has(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property);
}

// Covers line feeds, tabs, joiners and variation selectors, which get no glyph of their own.
bool IsControl(char32_t character) {
    return u_iscntrl(static_cast<UChar32>(character)) || Has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Also true for characters that Arabic shares with other scripts, such as its comma.
bool IsArabic(char32_t character) {
    return uscript_hasScript(static_cast<UChar32>(character), USCRIPT_ARABIC);
}

bool ExtendsCluster(char32_t character) {
    return character == kZeroWidthJoiner || Has(character, UCHAR_GRAPHEME_EXTEND) ||
           Has(character, UCHAR_EMOJI_MODIFIER);
}

class Shaper {
public:
    explicit Shaper(TextContent& content) : _content(content) {}

    void AddSpan(const TextSpan& span) {
        const TextStyle& style = _content.style;
        // Done even for characters that end up without a glyph, because line height and alignment
        // are read from them.
        for (size_t i = span.first; i < span.first + span.count; ++i) {
            _content.characters[i].size = span.state.size;
            _content.characters[i].alignment = span.state.alignment.value_or(HorizontalOf(style.alignment));
        }
        const GlyphLook look{.size = span.state.size, .color = span.state.color, .alpha = span.state.alpha};
        switch (span.kind) {
            case TextSpan::Kind::Text: return AddText(span, look);
            case TextSpan::Kind::Sprite: return AddSprite(span, look);
            case TextSpan::Kind::Icon: return AddIcon(span, look);
        }
    }

    // Must run once and after all spans: AddGlyph places a further glyph at the advance so far, so
    // earlier spacing would shift it.
    void ApplySpacing() {
        for (size_t i = 0; i < _content.text.size(); ++i) {
            ShapedCharacter& character = _content.characters[i];
            // Spacing would tear joined letters apart.
            if (character.advance == 0 || IsArabic(_content.text[i])) continue;
            const float word = _content.text[i] == U' ' ? _content.style.wordSpacing : 0;
            // In hundredths of the character's size: 5 at size 20 adds 1. The amount is also kept
            // apart so that a line can take it back from its last character.
            character.spacing = (_content.style.characterSpacing + word) * character.size / 100;
            character.advance += character.spacing;
        }
    }

private:
    /// Characters that one face draws in one way.
    struct Run {
        std::shared_ptr<FontFace> face;
        /// Taken glyph for glyph as they stand: the shaper would join Arabic a second time, and kern right-to-left
        /// pairs backwards.
        bool isLiteral = false;

        bool operator==(const Run&) const = default;
    };

    void AddText(const TextSpan& span, GlyphLook look) {
        const FontFallback fonts(*_content.style.font, span.state.bold, span.state.italic);
        const size_t end = span.first + span.count;
        for (size_t first = span.first; first < end;) {
            const Run run = RunAt(first, fonts);
            // The run goes on through characters that Joins accepts, even where they would choose
            // another face alone, so a mark stays with its letter.
            size_t next = first + 1;
            while (next < end && (Joins(next, run) || RunAt(next, fonts) == run)) ++next;

            look.face = run.face;
            look.embolden = fonts.NeedsEmbolden(*run.face);
            look.slant = fonts.NeedsSlant(*run.face);
            if (run.isLiteral) {
                for (size_t i = first; i < next; ++i) AddLiteral(i, look);
            } else {
                AddShaped(first, next, look);
            }
            first = next;
        }
    }

    // Joiners and variation selectors need no glyph, while other marks join only if the run's face
    // can draw them. Without this a joiner would start a literal run and split a joined emoji.
    bool Joins(size_t index, const Run& run) const {
        const char32_t character = _content.text[index];
        if (run.isLiteral || !ExtendsCluster(character)) return false;
        return IsControl(character) || run.face->GlyphOf(character) != 0;
    }

    Run RunAt(size_t index, const FontFallback& fonts) const {
        const char32_t character = _content.text[index];
        if (IsControl(character)) return {fonts.Primary(), true};
        std::shared_ptr<FontFace> face = fonts.FaceFor(std::u32string_view(_content.text).substr(index));
        if (!face) {
            Problems::ReportMissing("glyph", fmt::format("U+{:04X} {}", static_cast<uint32_t>(character),
                                                         ToUtf8(std::u32string(1, character))));
            // The character is still drawn, with whatever the primary face gives for it.
            return {fonts.Primary(), true};
        }
        // Colour faces go through their shaper even in right-to-left text.
        const bool isLiteral = !face->IsColor() && (IsArabic(character) || _content.levels[index] % 2 == 1);
        return {std::move(face), isLiteral};
    }

    void AddLiteral(size_t index, GlyphLook look) {
        const char32_t code = _content.text[index];
        ShapedCharacter& character = _content.characters[index];
        // The first character of the text has nothing to be attached to.
        character.isAttached = index > 0 && ExtendsCluster(code);
        // With a space of 0.25 at size 20, a tab is 20 wide.
        if (code == U'\t') character.advance = kTabSpaces * look.face->AdvanceOf(look.face->GlyphOf(U' ')) * look.size;
        if (IsControl(code)) return;
        look.glyph = look.face->GlyphOf(code);
        // Worked out before the look is moved into the glyph.
        const float advance = look.face->AdvanceOf(look.glyph) * look.size;
        AddGlyph(index, {std::move(look), {0, 0}, advance});
    }

    void AddShaped(size_t first, size_t end, GlyphLook look) {
        // Each character counts as attached until a glyph starts at it. In a ligature for "ffi"
        // the last two stay attached with no advance, so no line begins inside it.
        for (size_t i = first + 1; i < end; ++i) _content.characters[i].isAttached = true;
        const std::u32string_view text = std::u32string_view(_content.text).substr(first, end - first);
        for (const FaceGlyph& glyph : look.face->Shape(text, look.face->IsColor())) {
            // The shaper counts from the start of the run, not of the text.
            const size_t index = first + glyph.character;
            _content.characters[index].isAttached = false;
            look.glyph = glyph.id;
            AddGlyph(index, {look, Vec2(glyph.offsetX, glyph.offsetY) * look.size, glyph.advance * look.size});
        }
    }

    void AddSprite(const TextSpan& span, GlyphLook look) {
        look.sprite = Sprites::Get(span.name);
        // The character stays in the text without glyph or width. The height test also prevents a
        // division by zero.
        if (!look.sprite || look.sprite->Size().y <= 0) return;
        // The height is one em and the width keeps the proportions: a sprite of 64 by 32 at size
        // 20 is 40 wide.
        const float width = look.size * look.sprite->Size().x / look.sprite->Size().y;
        AddGlyph(span.first, {look, {0, ObjectBottom(look.size)}, width});
    }

    void AddIcon(const TextSpan& span, GlyphLook look) {
        const std::optional<IconGlyph> icon = FindIconGlyph(span.name);
        if (!icon) return Problems::ReportMissing("glyph", "icon " + span.name);
        look.face = icon->face;
        look.glyph = icon->glyph;
        // An icon takes a full em in width. With capitals of 0.7 at size 20 it starts 3 below the
        // baseline and ends 3 above the capitals.
        AddGlyph(span.first, {look, {0, ObjectBottom(look.size)}, look.size});
    }

    /// Centres an object one em high on the capitals.
    float ObjectBottom(float size) const { return (_content.face->CapHeight() - 1) / 2 * size; }

    void AddGlyph(size_t index, PlacedGlyph glyph) {
        ShapedCharacter& character = _content.characters[index];
        // Only the first index and a count are stored, so all glyphs of one character must be
        // added in a row.
        if (character.glyphCount++ == 0) character.firstGlyph = static_cast<int>(_content.glyphs.size());
        // Two glyphs with advances of 8 and 5 start at 0 and 8 and make the character 13 wide.
        glyph.origin.x += character.advance;
        character.advance += glyph.advance;
        _content.glyphs.push_back(std::move(glyph));
    }

    TextContent& _content;
};

// Empty when no face has the character; lines are then cut without a mark.
std::optional<PlacedGlyph> ShapeEllipsis(const TextContent& content) {
    const FontFallback fonts(*content.style.font, content.style.bold, content.style.italic);
    const std::shared_ptr<FontFace> face = fonts.FaceFor(std::u32string(1, kEllipsis));
    if (!face) return std::nullopt;
    const uint32_t glyph = face->GlyphOf(kEllipsis);
    return PlacedGlyph{.look = {.face = face, .glyph = glyph, .size = content.baseSize},
                       .advance = face->AdvanceOf(glyph) * content.baseSize};
}

}  // namespace

TextContent ShapeText(std::string_view text, const TextStyle& style) {
    TextContent content{.style = style,
                        .baseSize = std::max(kMinBaseSize, style.autoSize ? style.maxSize : style.size)};
    // Stored in the content, because the shaper and ShapeEllipsis use the style's font without a
    // check.
    if (!content.style.font) content.style.font = Font::Default();
    content.face = content.style.font->Face();

    const TagState base{.size = content.baseSize, .bold = style.bold, .italic = style.italic};
    RichText rich = style.richText ? ParseRichText(text, base) : PlainRichText(text, base);
    content.text = std::move(rich.characters);
    // Shaper writes by index, so the characters and the levels must have their full length before
    // it runs.
    content.characters.resize(content.text.size());
    content.levels = style.rightToLeft ? ResolveRightToLeft(content.text) : std::vector<uint8_t>(content.text.size());

    Shaper shaper(content);
    for (const TextSpan& span : rich.spans) shaper.AddSpan(span);
    shaper.ApplySpacing();
    if (style.overflow == TextOverflow::Ellipsis) content.ellipsis = ShapeEllipsis(content);
    return content;
}

}  // namespace veltrix::engine
