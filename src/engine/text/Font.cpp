/*
 * Hands out immutable fonts that wrap shared faces. Installed faces pass through FontOf, which
 * returns the same object for the same face, while FromBytes and Renamed make a new font on each
 * call. Default tries the default family, then any face with a capital A, and throws if both fail.
 */
#include "engine/text/Font.h"

#include <map>
#include <stdexcept>

#include "engine/text/FontFace.h"
#include "engine/text/InstalledFonts.h"

namespace veltrix::engine {
namespace {

/// One font for each installed face, so that styles naming the same font compare equal.
FontPtr FontOf(const std::shared_ptr<FontFace>& face) {
    // Keyed by the face's id; the map holds its fonts until the program ends.
    static std::map<uint32_t, FontPtr> sFonts;
    if (!face) return nullptr;
    FontPtr& font = sFonts[face->Id()];
    // Made on the first request, with a name such as "Inter 700 Italic".
    if (!font) {
        std::string name = face->Family() + " " + std::to_string(face->Weight()) + (face->IsItalic() ? " Italic" : "");
        font = std::make_shared<Font>(std::move(name), face);
    }
    return font;
}

}  // namespace

FontPtr Font::Default(FontWeight weight, bool italic) {
    if (FontPtr font = System(kDefaultFamily, weight, italic)) return font;
    if (FontPtr font = FontOf(FindFaceWith(U'A', static_cast<int>(weight), italic))) return font;
    throw std::runtime_error("No font is installed; the game needs the package fonts-inter");
}

FontPtr Font::System(std::string_view family, FontWeight weight, bool italic) {
    return FontOf(FindInstalledFace(family, static_cast<int>(weight), italic));
}

FontPtr Font::FromBytes(std::string name, ByteView bytes) {
    std::shared_ptr<FontFace> face = FontFace::OpenBytes(bytes);
    return face ? std::make_shared<Font>(std::move(name), std::move(face)) : nullptr;
}

Font::Font(std::string name, std::shared_ptr<FontFace> face) : _name(std::move(name)), _face(std::move(face)) {}

FontPtr Font::Renamed(std::string name) const {
    return std::make_shared<Font>(std::move(name), _face);
}

bool Font::HasCharacter(char32_t character) const {
    // Glyph 0 stands for a missing character, and is also the answer of a face that could not be
    // opened.
    return _face->GlyphOf(character) != 0;
}

}  // namespace veltrix::engine
