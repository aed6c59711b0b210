#pragma once

#include "engine/ui/graphics/Label.h"
#include "localization/components/LocalizedRichFont.h"
#include "localization/components/LocalizedRichTextField.h"
#include "localization/fonts/RichFontFile.h"

namespace veltrix::kit {

enum class ProjectMaterialStyle {
    Regular,
    OutlineShadow,
    OutBlurred,
    OutlineFullScreenOffer,
    BlurUnderlayFullScreenOffer,
    OutlineWhite,
};

/// The outline, shadow and blur of a style. They suit every font, so a builder can take them as they are.
TextEffects EffectsOf(ProjectMaterialStyle style);

using FontMaterialPtr = std::shared_ptr<const localization::FontMaterial>;

struct MaterialStyleEntry {
    ProjectMaterialStyle style = ProjectMaterialStyle::Regular;
    FontMaterialPtr material;
};

struct FontMaterialEntry {
    FontPtr fontAsset;
    std::vector<MaterialStyleEntry> styles;
};

/// The material of each style for each font.
class LocalizedRichMaterialSettings {
public:
    explicit LocalizedRichMaterialSettings(std::vector<FontMaterialEntry> fontMaterials)
        : _fontMaterials(std::move(fontMaterials)) {}

    /// Every style for every built-in font.
    static std::shared_ptr<LocalizedRichMaterialSettings> BuiltIn();
    static LocalizedRichMaterialSettings* Instance();
    static void SetInstance(std::shared_ptr<LocalizedRichMaterialSettings> settings);

    /// Null when there is none. A font named "... (Dynamic)" gets copies of those of the font that it is named after.
    FontMaterialPtr GetMaterial(const FontPtr& font, ProjectMaterialStyle style);
    /// The East Asian fonts are too thin for the offers' outlines.
    static bool IsBoldStyle(const Font& font, ProjectMaterialStyle style);

    /// Without settings or a material, the label stays as it is.
    static void ApplyTo(Label* label, ProjectMaterialStyle style);

private:
    const FontMaterialEntry* FindEntry(const FontPtr& font);

    std::vector<FontMaterialEntry> _fontMaterials;
    std::vector<FontMaterialEntry> _dynamicFontMaterials;
};

/// A localized component that gives its label a material after every change of font. The other arguments are its own.
template <class Localized>
class WithMaterial : public Localized {
public:
    template <class... Args>
    explicit WithMaterial(ProjectMaterialStyle style, Args... args) : Localized(args...), _materialStyle(style) {}

    void UpdateMaterial() {
        if (this->Connect()) LocalizedRichMaterialSettings::ApplyTo(this->_textField, _materialStyle);
    }

protected:
    void UpdateFonts() override {
        Localized::UpdateFonts();
        UpdateMaterial();
    }

private:
    ProjectMaterialStyle _materialStyle;
};

using LocalizedRichFontWithMaterial = WithMaterial<localization::LocalizedRichFont>;
using LocalizedRichTextFieldWithMaterial = WithMaterial<localization::LocalizedRichTextField>;

}  // namespace veltrix::kit
