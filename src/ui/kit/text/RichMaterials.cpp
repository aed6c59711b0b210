/*
 * Maps a font and a style to a set of text effects and puts those effects on labels. BuiltIn pairs
 * each style with each distinct font of the default and Arabic families, and SetInstance installs
 * such a table as engine state. ApplyTo takes the label's own font, looks the pair up in the
 * installed table and writes effects and weight back. A font marked as dynamic gets its entry on
 * first lookup, so looking up a material can change the table.
 */
#include "ui/kit/text/RichMaterials.h"

#include "engine/scene/Engine.h"
#include "themes/Palette.h"

namespace veltrix::kit {
namespace {

constexpr std::string_view kDynamicMark = "(Dynamic)";
constexpr std::string_view kFullScreenOfferBoldFontNames[] = {"NotoSansTC-Regular SDF", "NotoSansSC-Regular SDF",
                                                              "NotoSansJP-Regular SDF", "NotoSansKR-Regular SDF"};

bool IsNamed(const Font& font, std::string_view part) {
    return font.Name().find(part) != std::string::npos;
}

// Compares face and name, not pointers, so separate font objects with equal values share an entry.
// The result points into the vector and holds only until that vector grows.
const FontMaterialEntry* FindFont(const std::vector<FontMaterialEntry>& entries, const Font& font) {
    const auto found = std::ranges::find_if(entries, [&](const FontMaterialEntry& entry) {
        return entry.fontAsset->Face() == font.Face() && entry.fontAsset->Name() == font.Name();
    });
    return found == entries.end() ? nullptr : &*found;
}

FontMaterialPtr MaterialOf(std::string name, const TextEffects& effects) {
    return std::make_shared<localization::FontMaterial>(std::move(name), effects);
}

std::shared_ptr<LocalizedRichMaterialSettings>& ActiveSettings() {
    return Engine::State<std::shared_ptr<LocalizedRichMaterialSettings>>();
}

}  // namespace

TextEffects EffectsOf(ProjectMaterialStyle style) {
    using enum ProjectMaterialStyle;
    const Color shade = palette::kInk.WithAlpha(0.35f);
    switch (style) {
        case Regular: break;
        case OutlineShadow:
            return {.outlineWidth = 1.5f, .outlineColor = palette::kInk, .shadowColor = shade, .shadowOffset = {0, -2}};
        case OutBlurred: return {.softness = 2};
        case OutlineFullScreenOffer: return {.outlineWidth = 2, .outlineColor = Color::Hex(0x47208C)};
        case BlurUnderlayFullScreenOffer: return {.shadowColor = shade, .shadowOffset = {0, -2}, .shadowBlur = 4};
        case OutlineWhite: return {.outlineWidth = 2, .outlineColor = palette::kWhite};
    }
    // Regular ends up here with default effects, as would a value outside the enum.
    return {};
}

std::shared_ptr<LocalizedRichMaterialSettings> LocalizedRichMaterialSettings::BuiltIn() {
    // The materials are made once. Each font's entry below copies only the shared pointers, so the
    // built-in fonts all refer to the same material objects.
    std::vector<MaterialStyleEntry> styles;
    for (const ProjectMaterialStyle style : EnumValues<ProjectMaterialStyle>()) {
        styles.push_back({style, MaterialOf(EnumName(style), EffectsOf(style))});
    }

    std::vector<FontMaterialEntry> entries;
    for (const std::string_view family : {Font::kDefaultFamily, Font::kArabicFamily}) {
        const auto file = localization::RichFontFile::OfFamily(family);
        for (const localization::RichFont& font : file->fonts) {
            // A font listed twice, in one family or across both, still gets a single entry.
            if (!FindFont(entries, *font.asset)) entries.push_back({font.asset, styles});
        }
    }
    return std::make_shared<LocalizedRichMaterialSettings>(std::move(entries));
}

LocalizedRichMaterialSettings* LocalizedRichMaterialSettings::Instance() {
    // Ownership stays with the installed shared pointer, so a raw pointer kept across a call to
    // SetInstance may dangle.
    return ActiveSettings().get();
}

void LocalizedRichMaterialSettings::SetInstance(std::shared_ptr<LocalizedRichMaterialSettings> settings) {
    ActiveSettings() = std::move(settings);
}

FontMaterialPtr LocalizedRichMaterialSettings::GetMaterial(const FontPtr& font, ProjectMaterialStyle style) {
    // FindEntry dereferences the font, so null has to be ruled out first.
    const FontMaterialEntry* entry = font ? FindEntry(font) : nullptr;
    if (!entry) return nullptr;
    const auto found = std::ranges::find(entry->styles, style, &MaterialStyleEntry::style);
    return found == entry->styles.end() ? nullptr : found->material;
}

bool LocalizedRichMaterialSettings::IsBoldStyle(const Font& font, ProjectMaterialStyle style) {
    using enum ProjectMaterialStyle;
    // The font's name need only contain a listed one, so "NotoSansJP-Regular SDF (Dynamic)" counts
    // as well.
    return (style == OutlineFullScreenOffer || style == BlurUnderlayFullScreenOffer) &&
           std::ranges::any_of(kFullScreenOfferBoldFontNames, [&](auto name) { return IsNamed(font, name); });
}

void LocalizedRichMaterialSettings::ApplyTo(Label* label, ProjectMaterialStyle style) {
    if (!label || !Instance()) return;
    TextStyle textStyle = label->Style();
    const FontMaterialPtr material = Instance()->GetMaterial(textStyle.font, style);
    if (!material) return;

    label->SetEffects(material->effects);
    // Bold is only ever added, so a later change of style does not take it away. The font is not
    // null here, because GetMaterial gives no material for a null one.
    textStyle.bold = textStyle.bold || IsBoldStyle(*textStyle.font, style);
    label->SetStyle(textStyle);
}

const FontMaterialEntry* LocalizedRichMaterialSettings::FindEntry(const FontPtr& font) {
    if (!IsNamed(*font, kDynamicMark)) return FindFont(_fontMaterials, *font);
    if (const FontMaterialEntry* made = FindFont(_dynamicFontMaterials, *font)) return made;

    // The first authored font whose name occurs in this one wins, so table order decides when
    // several fit. A miss is not remembered and is searched for again next time.
    const auto authored = std::ranges::find_if(
        _fontMaterials, [&](const FontMaterialEntry& entry) { return IsNamed(*font, entry.fontAsset->Name()); });
    if (authored == _fontMaterials.end()) return nullptr;

    // A material here is the effects alone and a font draws from its own atlas, so the copies take no texture.
    FontMaterialEntry& entry = _dynamicFontMaterials.emplace_back(font);
    // `authored` points into the other vector, so the emplace above leaves it valid. Earlier
    // dynamic entries may have moved, though, so a pointer from FindEntry must not be kept across
    // calls.
    for (const auto& [style, material] : authored->styles) {
        entry.styles.push_back(
            {style, MaterialOf(material->name + " " + std::string(kDynamicMark), material->effects)});
    }
    return &entry;
}

}  // namespace veltrix::kit
