/*
 * Lists the system's fonts through fontconfig once and answers two questions: which face of a
 * family is nearest to a style, and which face has a character. The catalog is built on the first
 * question, sorted by path and indexed by family. Both lookups rank their candidates with Nearest
 * and get the face from FaceOf, which creates it once per entry, so that repeated questions share
 * one FontFace. Without a fontconfig configuration the list is empty and every lookup gives null.
 */
#include "engine/text/InstalledFonts.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibraries.h"

namespace veltrix::engine {
namespace {

struct InstalledFont {
    std::string family;
    std::string path;
    int index = 0;
    int weight = 400;
    bool italic = false;
    bool normalWidth = true;
    // Points into the fontconfig configuration and is not owned, so the catalog must hold that
    // configuration for as long as it searches.
    const FcCharSet* characters = nullptr;
    // Null until FaceOf is first asked for it.
    std::shared_ptr<FontFace> face;
};

// Takes the first value under the key, as a font may list several; empty when there is none.
std::string StringOf(const FcPattern* pattern, const char* key) {
    FcChar8* value = nullptr;
    return FontLibraries().FcPatternGetString(pattern, key, 0, &value) == FcResultMatch
               ? reinterpret_cast<const char*>(value)
               : "";
}

int IntegerOf(const FcPattern* pattern, const char* key, int fallback) {
    int value = 0;
    return FontLibraries().FcPatternGetInteger(pattern, key, 0, &value) == FcResultMatch ? value : fallback;
}

/// The machine's fonts. They never change while the process runs, so the list outlives any one engine.
class Catalog {
public:
    static Catalog& Instance() {
        static Catalog catalog;
        return catalog;
    }

    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    // Null only for an unknown family; otherwise the nearest style is given, however far off it
    // is, so callers must check what they got.
    std::shared_ptr<FontFace> OfFamily(std::string_view family, int weight, bool italic) {
        const auto found = _families.find(family);
        return found == _families.end() ? nullptr : OpenNearest(found->second, weight, italic);
    }

    std::shared_ptr<FontFace> With(char32_t character, int weight, bool italic) {
        // Fontconfig's character sets narrow the choice without opening any file.
        std::vector<InstalledFont*> candidates;
        for (InstalledFont& font : _fonts) {
            // The icon font keeps blank glyphs on the letters that spell its names.
            if (font.family == Font::kIconFamily) continue;
            if (FontLibraries().FcCharSetHasChar(font.characters, character)) candidates.push_back(&font);
        }
        // It is about to draw the character, so it opens now: a file that turns out unusable gives way to the next.
        while (!candidates.empty()) {
            InstalledFont& nearest = Nearest(candidates, weight, italic);
            if (FaceOf(nearest)->GlyphOf(character) != 0) return nearest.face;
            // Each round removes one candidate, so the loop ends even if every file fails.
            std::erase(candidates, &nearest);
        }
        return nullptr;
    }

private:
    Catalog() : _config(FontLibraries().FcInitLoadConfigAndFonts()) {
        const FcFontSet* set = _config ? FontLibraries().FcConfigGetFonts(_config, FcSetSystem) : nullptr;
        for (int i = 0; set && i < set->nfont; ++i) Add(set->fonts[i]);
        // Ties must fall the same way on every machine.
        std::ranges::sort(_fonts, {}, [](const InstalledFont& font) { return std::tie(font.path, font.index); });
        // These pointers stay valid only while _fonts neither grows nor moves its entries, so they
        // are taken after the last Add and the sort.
        for (InstalledFont& font : _fonts) _families[font.family].push_back(&font);
    }

    ~Catalog() {
        if (_config) FontLibraries().FcConfigDestroy(_config);
    }

    void Add(const FcPattern* pattern) {
        std::string path = StringOf(pattern, FC_FILE);
        if (!path.ends_with(".ttf") && !path.ends_with(".otf") && !path.ends_with(".ttc")) return;
        const int index = IntegerOf(pattern, FC_INDEX, 0);
        // Fontconfig keeps the number of a variable font's named instance above the low 16 bits:
        // 0x10000 is the first instance of face 0. Only plain face indices are kept.
        const bool isVariation = index > 0xFFFF;
        FcCharSet* characters = nullptr;
        if (isVariation || FontLibraries().FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) != FcResultMatch)
            return;
        // Absent properties count as regular, upright and normal width. Fontconfig has its own
        // weight scale, on which regular is 80 and bold 200; converted they are 400 and 700. Any
        // slant but roman counts as italic, oblique included.
        _fonts.push_back(
            {.family = StringOf(pattern, FC_FAMILY),
             .path = std::move(path),
             .index = index,
             .weight = FontLibraries().FcWeightToOpenType(IntegerOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR)),
             .italic = IntegerOf(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN,
             .normalWidth = IntegerOf(pattern, FC_WIDTH, FC_WIDTH_NORMAL) == FC_WIDTH_NORMAL,
             .characters = characters});
    }

    static std::shared_ptr<FontFace> OpenNearest(const std::vector<InstalledFont*>& fonts, int weight, bool italic) {
        return fonts.empty() ? nullptr : FaceOf(Nearest(fonts, weight, italic));
    }

    /// The nearest of `fonts`, which are not empty.
    static InstalledFont& Nearest(const std::vector<InstalledFont*>& fonts, int weight, bool italic) {
        // Compared left to right, with false before true: normal width first, then matching slant,
        // then weight, then a family named Sans. For upright 700, an upright 400 beats an italic
        // 700. With weights 600 and 800 equally far, Sans decides, and after that the first in the
        // list, which follows the sorted paths.
        return *std::ranges::min(fonts, {}, [&](const InstalledFont* font) {
            const bool isSans = font->family.find("Sans") != std::string::npos;
            return std::tuple(!font->normalWidth, font->italic != italic, std::abs(font->weight - weight), !isSans);
        });
    }

    static const std::shared_ptr<FontFace>& FaceOf(InstalledFont& font) {
        // Creating the face does not open its file, so a face that is returned may still prove to
        // have no glyphs.
        if (!font.face) font.face = FontFace::Installed(font.path, font.index, font.family, font.weight, font.italic);
        return font.face;
    }

    FcConfig* _config;
    std::vector<InstalledFont> _fonts;
    std::map<std::string, std::vector<InstalledFont*>, std::less<>> _families;
};

}  // namespace

std::shared_ptr<FontFace> FindInstalledFace(std::string_view family, int weight, bool italic) {
    return Catalog::Instance().OfFamily(family, weight, italic);
}

std::shared_ptr<FontFace> FindFaceWith(char32_t character, int weight, bool italic) {
    return Catalog::Instance().With(character, weight, italic);
}

}  // namespace veltrix::engine
