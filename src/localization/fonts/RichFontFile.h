#pragma once

#include <vector>

#include "engine/text/TextMesh.h"
#include "localization/Constants.h"
#include "localization/fonts/ProjectFontStyle.h"

namespace veltrix::engine {
class Bundle;
}

namespace veltrix::localization {

/// How a downloaded font is drawn on a label that has no effects of its own.
struct FontMaterial {
    std::string name;
    TextEffects effects;
};

/// The materials lent to downloaded fonts, which bring none. The font "X SDF" takes the first whose name starts "X ".
struct DynamicMaterials {
    std::vector<std::shared_ptr<const FontMaterial>> materials;
};

/// The font of one style. Fonts come in this one kind only, so a plain value stands in for an interface over
/// kinds of font: a copy keeps every field, the sampling point size too.
struct RichFont {
    static constexpr int kDefaultPadding = constants::editor::kFontPadding;
    static constexpr int kDefaultSamplingPointSize = constants::editor::kFontSamplingPointSize;

    ProjectFontStyle style = ProjectFontStyle::BodyDefault;
    FontPtr asset;
    int fontSize = 0;
    /// In hundredths of the font size.
    float lineSpace = 0;
    float charSpace = 0;
    std::shared_ptr<const FontMaterial> material;

    // How the asset was produced; nothing reads these while the game runs.
    /// The name of the text that lists the characters the font must hold.
    std::string charsetAsset;
    std::string updateCharsetVersion;
    std::string updateFontVersion;
    int padding = kDefaultPadding;
    int samplingPointSize = kDefaultSamplingPointSize;
};

/// The fonts of one script.
struct RichFontFile {
    static constexpr std::string_view kSettingsType = "RichFontFile";

    std::vector<RichFont> fonts;

    /// Every style in an installed family, or in the default one when that is missing.
    static std::shared_ptr<RichFontFile> OfFamily(std::string_view family);
    /// From the bundle's first settings of this type, or null when they or their fonts are missing or broken:
    /// {"fonts": [{"style": "BodyBold", "asset": "a font of the bundle", "fontSize": 17, "lineSpace": 0, "charSpace":
    /// 0, "charsetAsset": "latin", "updateCharsetVersion": "3", "updateFontVersion": "2", "padding": 2,
    /// "samplingPointSize": 40}]}; all but the first two are optional.
    static std::shared_ptr<RichFontFile> Load(const Bundle& bundle);

    /// The first font of the style, or null.
    const RichFont* Find(ProjectFontStyle style) const;
};

using RichFontFilePtr = std::shared_ptr<const RichFontFile>;

}  // namespace veltrix::localization
