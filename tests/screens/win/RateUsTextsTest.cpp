/*
 * Checks how the rate-us texts pick number separators from a culture table and how font ids get
 * their prefix. The separator test fixes device language and text file to pt, so only the table's
 * rows differ between cases. The font test needs nothing but the settings themselves.
 */
#include <gmock/gmock.h>

#include "localization/files/LocalizationTextFile.h"
#include "screens/win/rate_us/texts/RateUsFontsSettings.h"
#include "screens/win/rate_us/texts/RateUsLocalizationConfig.h"
#include "support/localization/BuiltInStrings.h"

namespace veltrix::screens {
namespace {

using namespace localization;
using enum SeparatorType;

TEST(RateUsTextsTest, NumbersTakeTheSeparatorsOfTheFirstCultureThatNamesTheLanguageAndHasAny) {
    const auto numbered = [](CodeList codes, std::vector<SeparatorInfo> separators) {
        return CultureInfoData{.languageCodes = std::move(codes), .separators = std::move(separators)};
    };
    // In the second case the pt row is empty and de is another language, so pt-BR supplies "." and
    // ",". In the third the first row has no decimal separator, and the "," of the next row does
    // not fill in for it.
    const struct {
        std::vector<CultureInfoData> cultures;
        std::string group;
        std::string decimal;
    } cases[] = {
        {{}, "", ""},
        // A row without separators is passed over, and a code that only contains the language names it too.
        {{numbered({"pt"}, {}), numbered({"de"}, {{NumberGroupSeparator, "'"}}),
          numbered({"pt-BR"}, {{NumberGroupSeparator, "."}, {NumberDecimalSeparator, ","}})},
         ".",
         ","},
        // The first row that names it answers alone, even for a kind that it lacks.
        {{numbered({"en", "pt"}, {{NumberGroupSeparator, " "}}), numbered({"pt"}, {{NumberDecimalSeparator, ","}})},
         " ",
         ""},
    };
    for (const auto& each : cases) {
        test::FixedLanguages device({{"pt"}});
        const auto files = std::make_shared<SimpleLocalizationFiles>(
            false, false,
            LocalizationFileList{std::make_shared<LocalizationTextFile>("pt", TextAsset::FromText("pt", "{}"), false,
                                                                        true, LanguageList{{"pt"}})});
        RateUsLocalizationTextFileProvider provider(&device, files, CultureInfoConfig{each.cultures});
        provider.Initialize();
        // The separators are looked up for the active language, so the expected values mean
        // nothing unless that is pt.
        ASSERT_EQ(provider.GetActualCode(), "pt");
        EXPECT_EQ(provider.GetSeparator(NumberGroupSeparator), each.group) << each.cultures.size();
        EXPECT_EQ(provider.GetSeparator(NumberDecimalSeparator), each.decimal) << each.cultures.size();
    }
}

TEST(RateUsTextsTest, FontIdsTakeThePrefixOnceHoweverOftenTheyAreRead) {
    const RateUsFontsSettings settings{.fonts = {{{"en", "fr"}, "latin"}, {{"ja"}, "cjk"}}};
    // The second read shows that the prefix is not written back to the settings; otherwise it
    // would give u6_u6_latin.
    for (int read = 0; read < 2; ++read) {
        const RichFontsControllerSettings fonts = settings.Fonts();
        ASSERT_EQ(fonts.fonts.size(), 2u);
        EXPECT_EQ(fonts.fonts[0].kgasLink, "u6_latin") << read;
        EXPECT_EQ(fonts.fonts[1].kgasLink, "u6_cjk") << read;
        EXPECT_EQ(fonts.fonts[1].languages, CodeList{"ja"});
        EXPECT_FALSE(fonts.fonts[0].isDynamic) << "every font is downloaded";
    }
}

}  // namespace
}  // namespace veltrix::screens
