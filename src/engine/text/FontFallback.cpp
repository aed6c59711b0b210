/*
 * Tries faces for a character in order: the emoji font if the text asks for a picture, the primary
 * face, three fixed families, then any installed face that has it. The constructor settles the
 * weight and slant that those lookups ask for. The nearest installed face may still miss them,
 * which NeedsEmbolden and NeedsSlant tell.
 */
#include "engine/text/FontFallback.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "engine/text/FontFace.h"
#include "engine/text/InstalledFonts.h"

namespace veltrix::engine {
namespace {

constexpr char32_t kTextSelector = U'\uFE0E';
constexpr char32_t kEmojiSelector = U'\uFE0F';
constexpr int kBoldWeight = static_cast<int>(FontWeight::Bold);
constexpr int kSemiBoldWeight = static_cast<int>(FontWeight::SemiBold);

bool WantsEmoji(std::u32string_view text) {
    const char32_t next = text.size() > 1 ? text[1] : 0;
    if (next == kEmojiSelector) return true;
    return next != kTextSelector && u_hasBinaryProperty(static_cast<UChar32>(text[0]), UCHAR_EMOJI_PRESENTATION);
}

}  // namespace

// Bold asks for at least 100 more than the face's own weight, so an already bold face still looks
// for a heavier one. _weight and _italic read _primary, so it must stay the first member declared.
FontFallback::FontFallback(const Font& font, bool bold, bool italic)
    : _primary(font.Face()),
      _weight(bold ? std::max(kBoldWeight, _primary->Weight() + 100) : _primary->Weight()),
      _bold(bold),
      _italic(italic || _primary->IsItalic()) {
    if (!bold && !italic) return;
    if (auto styled = FindInstalledFace(_primary->Family(), _weight, _italic)) _primary = std::move(styled);
}

// The text must not be empty, as its first character is read unchecked.
std::shared_ptr<FontFace> FontFallback::FaceFor(std::u32string_view text) const {
    const char32_t character = text[0];
    const auto faceOf = [&](std::string_view family) {
        const std::shared_ptr<FontFace> face = FindInstalledFace(family, _weight, _italic);
        return face && face->GlyphOf(character) != 0 ? face : nullptr;
    };

    if (WantsEmoji(text)) {
        if (auto face = faceOf(Font::kEmojiFamily)) return face;
    }
    if (_primary->GlyphOf(character) != 0) return _primary;
    for (const std::string_view family : {Font::kDefaultFamily, Font::kArabicFamily, Font::kEmojiFamily}) {
        if (auto face = faceOf(family)) return face;
    }
    return FindFaceWith(character, _weight, _italic);
}

bool FontFallback::NeedsEmbolden(const FontFace& face) const {
    return _bold && face.Weight() < kSemiBoldWeight;
}

bool FontFallback::NeedsSlant(const FontFace& face) const {
    return _italic && !face.IsItalic();
}

}  // namespace veltrix::engine
