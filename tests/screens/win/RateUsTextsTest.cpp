#include <gmock/gmock.h>

#include "localization/files/LocalizationTextFile.h"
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
        ASSERT_EQ(provider.GetActualCode(), "pt");
        EXPECT_EQ(provider.GetSeparator(NumberGroupSeparator), each.group) << each.cultures.size();
        EXPECT_EQ(provider.GetSeparator(NumberDecimalSeparator), each.decimal) << each.cultures.size();
    }
}

}  // namespace
}  // namespace veltrix::screens
