/*
 * Builds the localization settings that ship with the game: language files, number separators,
 * fonts and font materials. Each function returns a newly built value and keeps no state, so they
 * can be called in any order.
 */
#include "localization/BuiltInLocalization.h"

#include <fmt/format.h>

#include "localization/files/LocalizationTextFile.h"
#include "localization/files/StringTable.h"

namespace veltrix::localization {

std::shared_ptr<LocalizationRichFiles> BuiltInLanguageFiles() {
    auto set = std::make_shared<LocalizationRichFiles>();
    for (const ShippedLanguage& language : kShippedLanguages) {
        const std::string code(language.code);
        // The code doubles as the file name: "de" gives "strings/Binary/de.bytes".
        const auto file =
            TextAsset::BuiltIn(fmt::format("{}/{}{}", constants::kBinaryFolder, code, constants::kBinaryExtension));
        // Two TextAssets stand side by side here: the first is left default-constructed, the
        // second is the built-in file. Swapping them would still compile.
        set->filesList.push_back(std::make_shared<LocalizationTextRichFile>(
            LanguageList{{code}}, code, TextAsset(), file, language.isArabic, language.isDefault));
    }
    return set;
}

// By these separators 1234.5 reads "1.234,5" in German. English and Arabic have no entry here.
CultureInfoConfig BuiltInCultures() {
    using enum SeparatorType;
    // The space does not break, so a number never wraps.
    return {{{{"de", "es"}, {{NumberGroupSeparator, "."}, {NumberDecimalSeparator, ","}}},
             {{"fr", "ru"}, {{NumberGroupSeparator, "\u00A0"}, {NumberDecimalSeparator, ","}}}}};
}

RichFontsControllerSettings BuiltInFontSettings() {
    // The family is looked up when the lambda is called, not while the settings are built.
    const RichFontFileMeta latinAndCyrillic{.languages = {"en", "de", "es", "fr", "ru"}, .fontFileReference = [] {
                                                return RichFontFile::OfFamily(Font::kDefaultFamily);
                                            }};
    const RichFontFileMeta arabic{.languages = {"ar"},
                                  .fontFileReference = [] { return RichFontFile::OfFamily(Font::kArabicFamily); },
                                  .isDynamic = false,
                                  .kgasLink = std::string(kArabicFontsLink)};
    return {{latinAndCyrillic, arabic}};
}

DynamicMaterials BuiltInDynamicMaterials() {
    // Both materials are for Arabic, regular and bold; the default family has none here.
    return {{std::make_shared<FontMaterial>(FontMaterial{"NotoSansArabic-Regular SDF Material"}),
             std::make_shared<FontMaterial>(FontMaterial{"NotoSansArabic-Bold SDF Material"})}};
}

}  // namespace veltrix::localization
