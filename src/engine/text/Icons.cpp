/*
 * Finds icons by letting the icon font shape a name into a single ligature glyph, then offers that
 * glyph as text markup, an SVG document or a sprite. FindIconGlyph decides what counts as an icon;
 * IconSvg converts its outline through PathWriter, and IconSprite builds on that SVG and keeps the
 * result in the engine's state under the name.
 */
#include "engine/text/Icons.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/Sprites.h"
#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibraries.h"
#include "engine/text/IconGlyph.h"

namespace veltrix::engine {
namespace {

constexpr float kSvgSize = 24;

struct IconSprites {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, SpritePtr, std::less<>> byName;
};

/// Writes a glyph's outline as SVG path data.
class PathWriter {
public:
    // Font units to SVG units: 960 units per em give 0.025.
    explicit PathWriter(float unitsPerEm) : _scale(kSvgSize / unitsPerEm) {}

    std::string Write(FT_Outline& outline) {
        using Point = const FT_Vector*;
        const FT_Outline_Funcs steps{
            .move_to = [](Point to, void* self) { return Add(self, "M", {to}); },
            .line_to = [](Point to, void* self) { return Add(self, "L", {to}); },
            .conic_to = [](Point control, Point to, void* self) { return Add(self, "Q", {control, to}); },
            .cubic_to = [](Point first, Point second, Point to,
                           void* self) { return Add(self, "C", {first, second, to}); },
            .shift = 0,
            .delta = 0,
        };
        // FreeType calls a step for each segment and passes this writer back as the last argument.
        FontLibraries().FT_Outline_Decompose(&outline, &steps, this);
        return _path + "Z";
    }

private:
    // Starting a new contour closes the one before it; Write closes the last.
    static int Add(void* self, std::string_view command, std::initializer_list<const FT_Vector*> points) {
        auto& writer = *static_cast<PathWriter*>(self);
        if (command == "M" && !writer._path.empty()) writer._path += "Z";
        writer._path += command;
        for (const FT_Vector* point : points) {
            // SVG counts y downwards, so it is flipped: with 960 units per em, the point (480,
            // 720) becomes 12.000 6.000.
            writer._path += fmt::format("{:.3f} {:.3f} ", static_cast<float>(point->x) * writer._scale,
                                        kSvgSize - static_cast<float>(point->y) * writer._scale);
        }
        // Any other value would make FreeType stop the walk.
        return 0;
    }

    float _scale;
    std::string _path;
};

}  // namespace

std::optional<IconGlyph> FindIconGlyph(std::string_view name) {
    const FontPtr font = Font::System(Font::kIconFamily);
    // A single letter would shape to one glyph and pass the test below without being an icon.
    if (!font || name.size() < 2) return std::nullopt;
    // The font spells each icon as a ligature of its name.
    const std::vector<FaceGlyph> glyphs = font->Face()->Shape(std::u32string(name.begin(), name.end()), true);
    // A name without a ligature stays several glyphs.
    if (glyphs.size() != 1 || glyphs[0].id == 0) return std::nullopt;
    return IconGlyph{font->Face(), glyphs[0].id};
}

bool HasIcon(std::string_view name) {
    return FindIconGlyph(name).has_value();
}

std::string IconText(std::string_view name) {
    return fmt::format("<icon={}>", name);
}

std::string IconSvg(std::string_view name) {
    const std::optional<IconGlyph> icon = FindIconGlyph(name);
    if (!icon) return "";
    FT_Face face = icon->face->Native();
    // Unscaled loading keeps the points in font units, which is what dividing by units_per_EM
    // relies on.
    if (FontLibraries().FT_Load_Glyph(face, icon->glyph, FT_LOAD_NO_SCALE) != 0) return "";
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)"
                       R"(<path fill="#FFFFFF" d="{1}"/></svg>)",
                       kSvgSize, PathWriter(face->units_per_EM).Write(face->glyph->outline));
}

SpritePtr IconSprite(std::string_view name) {
    auto& sprites = Engine::State<IconSprites>().byName;
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
    SpritePtr sprite = Sprites::FromSvg(IconSvg(name), {.name = std::string(name)});
    // Failures are not stored, so each request for an unknown name tries again and reports again.
    if (!sprite) {
        Problems::ReportMissing("glyph", "icon " + std::string(name));
        return nullptr;
    }
    return sprites.emplace(name, std::move(sprite)).first->second;
}

}  // namespace veltrix::engine
