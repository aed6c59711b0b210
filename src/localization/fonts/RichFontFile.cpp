#include "localization/fonts/RichFontFile.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "core/extensions/EnumExt.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"

namespace veltrix::localization {

std::shared_ptr<RichFontFile> RichFontFile::OfFamily(std::string_view family) {
    auto file = std::make_shared<RichFontFile>();
    for (const ProjectFontStyle style : EnumValues<ProjectFontStyle>()) {
        const FontStyleLook look = LookOf(style);
        const FontPtr font = Font::System(family, look.weight, look.italic);
        file->fonts.push_back({style, font ? font : Font::Default(look.weight, look.italic), look.size});
    }
    return file;
}

std::shared_ptr<RichFontFile> RichFontFile::Load(const Bundle& bundle) {
    const BundleAsset* const entry = bundle.FindSettingsOfType(kSettingsType);
    const std::shared_ptr<Json> settings = entry ? bundle.LoadSettings(entry->name) : nullptr;
    if (!settings) return nullptr;

    auto file = std::make_shared<RichFontFile>();
    std::map<std::string, FontPtr> assets;
    try {
        for (const Json& font : settings->at("fonts")) {
            const auto name = font.at("asset").get<std::string>();
            FontPtr& asset = assets[name];
            if (!asset) asset = bundle.LoadFont(name);
            if (!asset) return nullptr;
            const auto style = core::ParseToEnum<ProjectFontStyle>(font.at("style").get<std::string>());
            file->fonts.push_back(
                {.style = style,
                 .asset = asset,
                 .fontSize = font.value("fontSize", LookOf(style).size),
                 .lineSpace = font.value("lineSpace", 0.0f),
                 .charSpace = font.value("charSpace", 0.0f),
                 .charsetAsset = font.value("charsetAsset", ""),
                 .updateCharsetVersion = font.value("updateCharsetVersion", ""),
                 .updateFontVersion = font.value("updateFontVersion", ""),
                 .padding = font.value("padding", RichFont::kDefaultPadding),
                 .samplingPointSize = font.value("samplingPointSize", RichFont::kDefaultSamplingPointSize)});
        }
    } catch (const std::exception& error) {
        Log::Warning(std::string("[Localization] Bad font file: ") + error.what());
        return nullptr;
    }
    return file->fonts.empty() ? nullptr : file;
}

const RichFont* RichFontFile::Find(ProjectFontStyle style) const {
    const auto found = std::ranges::find(fonts, style, &RichFont::style);
    return found == fonts.end() ? nullptr : &*found;
}

}  // namespace veltrix::localization
