/*
 * Builds the table that gives text styles their fonts, either from one system family or from a
 * bundle's settings. OfFamily puts in a default font where the family has none, whereas Load takes
 * what the settings name and gives up the whole file if an entry lacks its font or style. Find
 * then looks a style up in the result, and its callers must expect null for a style that was not
 * listed.
 */
#include "localization/fonts/RichFontFile.h"

#include <algorithm>
#include <map>

#include "core/extensions/EnumExt.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Settings.h"
#include "engine/base/Log.h"

namespace veltrix::localization {

std::shared_ptr<RichFontFile> RichFontFile::OfFamily(std::string_view family) {
    auto file = std::make_shared<RichFontFile>();
    for (const ProjectFontStyle style : EnumValues<ProjectFontStyle>()) {
        const FontStyleLook look = LookOf(style);
        const FontPtr font = Font::System(family, look.weight, look.italic);
        // The default font is asked for with the same weight and slant, so only the typeface
        // changes when the family gives none.
        file->fonts.push_back({style, font ? font : Font::Default(look.weight, look.italic), look.size});
    }
    return file;
}

namespace {

/// The settings asset that `RichFontFile::Load` reads.
struct RichFontFileSettings {
    static constexpr std::string_view kSettingsType = RichFontFile::kSettingsType;

    struct Entry {
        // Optional so that a missing style can be told from BodyDefault, whose number is 0.
        std::optional<ProjectFontStyle> style;
        std::string asset;
        /// The style's own size when absent.
        std::optional<int> fontSize;
        float lineSpace = 0;
        float charSpace = 0;
        std::string charsetAsset;
        std::string updateCharsetVersion;
        std::string updateFontVersion;
        int padding = RichFont::kDefaultPadding;
        int samplingPointSize = RichFont::kDefaultSamplingPointSize;

        static constexpr auto Schema() {
            return SettingsSchema{Setting("style", &Entry::style),
                                  Setting("asset", &Entry::asset),
                                  Setting("fontSize", &Entry::fontSize),
                                  Setting("lineSpace", &Entry::lineSpace),
                                  Setting("charSpace", &Entry::charSpace),
                                  Setting("charsetAsset", &Entry::charsetAsset),
                                  Setting("updateCharsetVersion", &Entry::updateCharsetVersion),
                                  Setting("updateFontVersion", &Entry::updateFontVersion),
                                  Setting("padding", &Entry::padding),
                                  Setting("samplingPointSize", &Entry::samplingPointSize)};
        }
    };

    std::vector<Entry> fonts;

    static constexpr auto Schema() { return SettingsSchema{Setting("fonts", &RichFontFileSettings::fonts)}; }
};

}  // namespace

std::shared_ptr<RichFontFile> RichFontFile::Load(const Bundle& bundle) {
    const auto settings = bundle.LoadFirstSettings<RichFontFileSettings>();
    // A bundle without these settings gives null with no warning here, unlike a bad entry below.
    if (!settings) return nullptr;

    auto file = std::make_shared<RichFontFile>();
    std::map<std::string, FontPtr> assets;
    for (const RichFontFileSettings::Entry& font : settings->fonts) {
        // Entries that name the same asset share one loaded font: the reference fills the map's
        // own slot, where the next such entry finds it.
        FontPtr& asset = assets[font.asset];
        if (!asset) asset = bundle.LoadFont(font.asset);
        if (!asset || !font.style) {
            Log::Warning("[Localization] Bad font file: a font lacks its asset or style");
            return nullptr;
        }
        // An absent size falls back on the style's look, so Title3Bold gets 20, while a size given
        // as 0 stays 0.
        file->fonts.push_back({.style = *font.style,
                               .asset = asset,
                               .fontSize = font.fontSize.value_or(LookOf(*font.style).size),
                               .lineSpace = font.lineSpace,
                               .charSpace = font.charSpace,
                               .charsetAsset = font.charsetAsset,
                               .updateCharsetVersion = font.updateCharsetVersion,
                               .updateFontVersion = font.updateFontVersion,
                               .padding = font.padding,
                               .samplingPointSize = font.samplingPointSize});
    }
    // An empty list counts as no file, so a result that is not null holds at least one font.
    return file->fonts.empty() ? nullptr : file;
}

const RichFont* RichFontFile::Find(ProjectFontStyle style) const {
    // The first entry wins if a style is listed twice, as Load does not refuse repeats. The
    // pointer leads into the list, so it must not outlive the file or a change to its fonts.
    const auto found = std::ranges::find(fonts, style, &RichFont::style);
    return found == fonts.end() ? nullptr : &*found;
}

}  // namespace veltrix::localization
