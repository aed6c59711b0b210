/*
 * Checks how the device's languages, or a code asked for by hand, are matched to a set of language
 * files, and what becomes of a file that can't serve. FileOf gives a file one text, under "key",
 * which is its own language code, so a lookup shows which file is in use. SetOf gathers such files
 * in the order given, and StartOn returns a provider already initialised for a device's languages.
 * Two tests stand apart: one for what the detector reads from the platform, one for the hash of a
 * language.
 */
#include <unordered_set>

#include "localization/BuiltInLocalization.h"
#include "localization/files/LocalizationDataSerializer.h"
#include "localization/files/LocalizationTextFile.h"
#include "localization/files/LocalizationTextFileProvider.h"
#include "platform/utils/IQuilUtils.h"
#include "support/localization/BuiltInStrings.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::localization {

namespace {

/// A file of one language; English is the default.
LocalizationFilePtr FileOf(const LocalizationLanguage& language, bool isSound = true) {
    // The parts are joined without a separator, so {"pt", "br"} gives "ptbr". The same string
    // serves as file code, asset name and text.
    const std::string code = language.ToString();
    const LocalizationData data{.localizationList = std::vector<LocalizationItem>{{"key", code}}};
    // A single stray byte makes a file that looks complete as an entry and fails only when its
    // content is parsed.
    const TextAsset file = TextAsset::FromBytes(code, isSound ? storage::SerializeContainer(data) : Bytes{9});
    return std::make_shared<LocalizationTextRichFile>(LanguageList{language}, code, TextAsset(), file, false,
                                                      language.code == "en");
}

LocalizationFilesPtr SetOf(const LanguageList& languages) {
    const auto set = std::make_shared<LocalizationRichFiles>();
    for (const LocalizationLanguage& language : languages) set->filesList.push_back(FileOf(language));
    return set;
}

LocalizationTextFileProvider StartOn(const LanguageList& device, LocalizationFilesPtr files,
                                     std::optional<LocalizationSettingsChecker> checker = {}) {
    test::FixedLanguages detector(device);
    LocalizationTextFileProvider provider(&detector, std::move(files), {}, std::move(checker));
    provider.Initialize();
    return provider;
}

using LanguageChoiceTest = test::PlatformFixture;

TEST_F(LanguageChoiceTest, TheShippedSetFollowsTheDevice) {
    const auto yesOn = [](const LanguageList& device) {
        const std::shared_ptr<LocalizationRichFiles> files = BuiltInLanguageFiles();
        return StartOn(device, files, LocalizationSettingsChecker(files, BuiltInFontSettings()))
            .TryGetValue("common_yes");
    };
    // The device's list is in order of preference. The region CA has no file of its own and French
    // still serves; ja is passed over for ar without a report; an unknown language or an empty
    // list ends at the English default.
    EXPECT_EQ(yesOn({{"fr", "CA"}, {"en", "US"}}), "Oui");
    EXPECT_EQ(yesOn({{"ja", "JP"}, {"ar", "EG"}}), "نعم");
    EXPECT_EQ(yesOn({{"xx"}}), "Yes");
    EXPECT_EQ(yesOn({}), "Yes");
    EXPECT_THAT(HandledFailures(), testing::IsEmpty());
}

TEST_F(LanguageChoiceTest, TheDetectorAsksTheDevice) {
    ConfigureNative("QuilUtils", R"({"language": "fr-CA"})");
    // One detector is kept while the native answers are changed beneath it, so the culture has to
    // be asked for anew on each call.
    const LanguageDetector detector(Service<platform::IQuilUtils>());
    EXPECT_EQ(detector.GetLanguages(), (LanguageList{{"fr", "ca"}}));
    EXPECT_EQ(detector.GetLocalizationCodes(), (CodeList{"fr_CA", "fr"}));
    EXPECT_EQ(detector.GetCurrentCulture(), "fr-CA");
    ConfigureNative("QuilUtils", R"({"language": "zh-Hant-TW"})");
    EXPECT_EQ(detector.GetCurrentCulture(), "zh-Hant-TW");
    // A module that predates the call leaves the culture unknown.
    ConfigureNative("QuilUtils", R"({"missing_methods": ["GetCurrentCulture"]})");
    EXPECT_EQ(detector.GetCurrentCulture(), "");
}

TEST(LocalizationLanguageTest, TheHashMixesThePartsInOrderAndAnAbsentPartCountsNothing) {
    const std::hash<std::string> h;
    // Each part after the first multiplies the hash by 397 and then mixes itself in with XOR. An
    // absent part skips the XOR but not the multiplication, which is why a missing script still
    // leaves a factor at the end here and a missing region leaves one in the middle below.
    EXPECT_EQ((LocalizationLanguage{"pt", "br"}.Hash()), ((h("pt") * 397) ^ h("br")) * 397);
    EXPECT_EQ((LocalizationLanguage{"zh", "", "hant"}.Hash()), ((h("zh") * 397) * 397) ^ h("hant"));
    // The repeated pair folds into one, while the bare language and the swapped parts stay apart:
    // four entries, three languages.
    const std::unordered_set<LocalizationLanguage> languages{{"pt", "br"}, {"pt", "br"}, {"pt"}, {"br", "pt"}};
    EXPECT_EQ(languages.size(), 3u);
}

TEST_F(LanguageChoiceTest, ABetterMatchWinsAndThenALaterFile) {
    const LocalizationLanguage device{"zh", "TW", "Hant"};
    // From best to worst: all parts equal, script, region, then the bare language, which beats a
    // file for a different region even when that file comes later. In the last case zhcn and zhsg
    // match equally badly, so the later one wins. Case doesn't count, as the device says TW and
    // the files say tw.
    const std::pair<LanguageList, std::string> cases[] = {
        {{{"zh", "tw", "hant"}, {"zh", "", "hant"}}, "zhtwhant"},
        {{{"zh", "", "hant"}, {"zh", "tw"}, {"zh"}}, "zhhant"},
        {{{"zh", "tw"}, {"zh"}}, "zhtw"},
        {{{"zh"}, {"zh", "cn"}}, "zh"},
        {{{"zh", "cn"}, {"zh", "sg"}, {"en"}}, "zhsg"},
    };
    for (const auto& [files, expected] : cases) EXPECT_EQ(StartOn({device}, SetOf(files)).GetActualCode(), expected);
}

TEST_F(LanguageChoiceTest, ALanguageWithoutAFontOrASoundFileIsReportedAndSkipped) {
    // The two files fail at different points: ja is sound but the built-in fonts don't cover it,
    // de has a font but its bytes can't be read. English remains for a device that asks for
    // neither.
    const auto files = std::make_shared<LocalizationRichFiles>(
        false, false, LocalizationFileList{FileOf({"ja"}), FileOf({"de"}, false), FileOf({"en"})});
    EXPECT_EQ(
        StartOn({{"ja"}, {"de"}}, files, LocalizationSettingsChecker(files, BuiltInFontSettings())).GetActualCode(),
        "en");

    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_THAT(failures[0].json, testing::HasSubstr("HasFontForCode ja - false. Need to fix settings"));
    for (const char* part : {"localization", "2.6.5", "parse_error", "LocalizationTextRichFile"})
        EXPECT_THAT(failures[1].json, testing::HasSubstr(part));
}

TEST_F(LanguageChoiceTest, TheListsGiveEveryCodeOrEachFileOnce) {
    // One file for two languages, with a single file code. The full list therefore names it twice,
    // as ptbr and pt, and the lists without repeats name it once, by its first language.
    const auto portuguese = std::make_shared<LocalizationTextRichFile>(
        LanguageList{{"pt", "br"}, {"pt"}}, "ptbr", TextAsset(), FileOf({"pt", "br"})->File(), false, false);
    const auto provider = StartOn({{"pt"}}, std::make_shared<LocalizationRichFiles>(
                                                false, false, LocalizationFileList{portuguese, FileOf({"en"})}));
    EXPECT_EQ(provider.GetLanguagesList(), (CodeList{"ptbr", "pt", "en"}));
    EXPECT_EQ(provider.GetLanguagesListUnique(), (CodeList{"ptbr", "en"}));
    EXPECT_EQ(provider.GetLanguagesUnique(), (LanguageList{{"pt", "br"}, {"en"}}));
    EXPECT_EQ(provider.GetAllFileCodes(), (CodeList{"ptbr", "en"}));
    EXPECT_TRUE(provider.IsExist("pt"));
    // This query is exact about case, unlike SetActualLocalization, which takes "PT_br" in the
    // next test.
    EXPECT_FALSE(provider.IsExist("PT"));
    EXPECT_EQ(provider.GetActualFileCode(), "ptbr");
}

TEST_F(LanguageChoiceTest, ACodeIsMappedOntoTheSet) {
    // Case and the kind of separator don't matter, and pt is served by pt-br when there is no
    // plain pt. An unknown region falls back to the plain language; so does "de--ch", where the
    // doubled separator keeps the dech file from being chosen. An unknown language gives the
    // default, an empty code the device's own.
    const std::pair<std::string, std::string> cases[] = {{"PT_br", "ptbr"}, {"pt", "ptbr"}, {"de-AT", "de"},
                                                         {"de--ch", "de"},  {"xx", "en"},   {"", "fr"}};
    for (const auto& [code, expected] : cases) {
        // Built anew for each case, so that the "fr" expected for an empty code comes from the
        // device and not from an earlier choice.
        auto provider = StartOn({{"fr"}}, SetOf({{"en"}, {"fr"}, {"pt", "br"}, {"de", "ch"}, {"de"}}));
        provider.SetActualLocalization(code);
        EXPECT_EQ(provider.TryGetValue("key"), expected) << code;
        EXPECT_EQ(provider.GetActualCodes(), CodeList{expected});
    }
}

}  // namespace

}  // namespace veltrix::localization
