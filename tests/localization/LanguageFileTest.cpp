/*
 * Checks how a language file turns into a dictionary, from its binary form or from JSON, and what
 * is refused on the way. Both forms go through TryParse, which gives the whole file or nothing,
 * and BinaryOf makes the binary input. Further tests cover the rules for a file's entry in a set,
 * how long a parsed file is kept, and what a string table demands of its texts in six languages.
 */
#include <unordered_set>

#include "localization/files/LocalizationDataSerializer.h"
#include "localization/files/LocalizationTextFile.h"
#include "localization/files/LocalizationTextFileUtils.h"
#include "localization/files/StringTable.h"
#include "support/engine/EngineTest.h"

namespace veltrix::localization {

namespace {

using testing::HasSubstr;

// Writes the items as they are, with repeated or empty keys too, so tests can make files that the
// loader has to refuse.
Bytes BinaryOf(std::vector<LocalizationItem> items) {
    return storage::SerializeContainer(LocalizationData{.localizationList = std::move(items)});
}

TEST(LanguageFileTest, TheBinaryFormHasItsExactBytes) {
    // Compared byte by byte, because writing and reading back with the same serializer would not
    // notice a changed layout.
    const Bytes expected = {1, 1, 0,   1, 0, 19, 0, 0,   0, 11,  0, 30, 0, 0, 0, 8,   0, 0, 0,  1,
                            1, 1, 210, 2, 2, 2,  1, 208, 2, 208, 1, 1,  0, 1, 0, 'k', 1, 0, 'v'};
    EXPECT_EQ(BinaryOf({{"k", "v"}}), expected);
}

TEST(LanguageFileTest, ABinaryFileLoadsWholeOrNotAtAll) {
    std::string error;
    // An empty text is kept as a text, and the first flag comes back as isArabic.
    const auto data = LocalizationTextFileUtils::TryParse(BinaryOf({{"a", "1"}, {"blank", ""}}), true, false, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->localizationDictionary, (Translations{{"a", "1"}, {"blank", ""}}));
    EXPECT_TRUE(data->isArabic);

    Bytes newer = BinaryOf({{"a", "1"}});
    newer[0] = 2;
    // No items, an empty key, a repeated key and a changed first byte. One bad item costs the
    // whole file: the sound "a" is not delivered either.
    for (const Bytes& bad : {BinaryOf({}), BinaryOf({{"", "1"}}), BinaryOf({{"a", "1"}, {"a", "2"}}), newer}) {
        EXPECT_FALSE(LocalizationTextFileUtils::TryParse(bad, false, false, error));
    }
    // The string holds the reason of the last round, so this checks the container with the changed
    // first byte.
    EXPECT_EQ(error, "Can't deserialize bytes with quil serializer");
}

TEST(LanguageFileTest, AnItemIsKnownByItsKeyAlone) {
    // The two items with key "a" count as one although their values differ, and an item without a
    // key is still an item: three remain.
    const std::unordered_set<LocalizationItem> items{{"a", "1"}, {"a", "2"}, {"b", "1"}, {std::nullopt, "1"}};
    EXPECT_EQ(items.size(), 3u);
    EXPECT_EQ(items.count({"a", ""}), 1u);
}

TEST(LanguageFileTest, ATextFileLoadsWholeOrNotAtAll) {
    // Unknown members are ignored and a missing value becomes an empty text. An empty or absent
    // list gives an empty dictionary, where the binary form refuses a file with no items.
    const std::pair<std::string_view, std::optional<Translations>> cases[] = {
        {R"({"Other": 1, "LocalizationList": [{"Key": "a", "Value": "1"}, {"Key": "b"}]})",
         Translations{{"a", "1"}, {"b", ""}}},
        {R"({"LocalizationList": []})", Translations{}},
        {"{}", Translations{}},
        {R"({"LocalizationList": [{"Key": "a"}, {"Key": "a"}]})", std::nullopt},
        {R"({"LocalizationList": [{"Value": "1"}]})", std::nullopt},
        {"[", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        const auto data = LocalizationTextFileUtils::TryParse(text, false, false, error);
        EXPECT_EQ(data ? std::optional(data->localizationDictionary) : std::nullopt, expected) << text;
    }
}

TEST(LanguageFileTest, ARichFileNamesItsFirstFault) {
    const TextAsset file = TextAsset::FromText("en", "");
    // The entries follow the order of the checks, each getting one step further than the one
    // before. The second also lacks a file code and a file, yet only its language is named.
    const std::pair<LocalizationTextRichFile, std::string> cases[] = {
        {{}, "Languages list is null or empty"},
        {{LanguageList{{"", "br"}}, "", {}, {}, false, false}, "Language [br] is not valid: Code is null or empty"},
        {{LanguageList{{"en"}}, "", {}, {}, false, false}, "Language code is empty"},
        {{LanguageList{{"en"}}, "en", {}, {}, false, false}, "Binary or json file is null"},
        {{LanguageList{{"en"}}, "en", {}, file, false, false}, ""},
    };
    for (const auto& [entry, expected] : cases) {
        // Starts filled, so that a valid entry has to empty the string and not just leave it
        // alone.
        std::string error = "stale";
        EXPECT_EQ(entry.IsValid(error), expected.empty());
        EXPECT_EQ(error, expected);
    }
}

TEST(LanguageFileTest, ASimpleFileFetchesItsTextAgainOnlyOnceUnloaded) {
    struct Source : ITextFileProvider {
        int fetches = 0;
        std::string GetTextFileString() override {
            ++fetches;
            return "{}";
        }
    };
    const auto source = std::make_shared<Source>();
    SimpleLocalizationTextFile file(
        source, {{{"ar"}, {"ar", "eg"}}, "ar", {}, TextAsset::FromText("Arabic", "x"), true, false});
    EXPECT_EQ(file.LanguageCodeFull(), "ar,areg");
    EXPECT_TRUE(file.CreateData().value().isArabic);
    // Called a second time to show that the parsed data is kept: the count stays at 1 until
    // UnloadFiles drops it.
    file.CreateData();
    EXPECT_EQ(source->fetches, 1);
    file.UnloadFiles();
    file.CreateData();
    EXPECT_EQ(source->fetches, 2);
    // The file code is the name of the text asset, not the language code "ar".
    EXPECT_EQ(file.FileCode(), "Arabic");
}

TEST(StringTableTest, RefusesWhatWouldShowWrongInSomeLanguage) {
    // The texts stand in the order en, de, es, fr, ru, ar, and the report names the language by
    // position: an empty third text is es, a different placeholder in the fourth is fr. Arabic and
    // Russian swapped is noticed by script.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"k": ["a", "b", "c", "d", "e"]})", "needs six texts"},
        {R"({"k": ["a", "b", "", "d", "e", "f"]})", "lacks its text in es"},
        {R"({"k": ["{0}", "{0}", "{0}", "{1}", "{0}", "{0}"]})", "other placeholders in fr"},
        {R"({"k": ["a", "b", "c", "d", "نعم", "Да"]})", "in the place of ru"},
        {R"({"k": "{name}"})", "starts no placeholder"},
        {R"({"k": "a", "k": "b"})", "is repeated"},
    };
    for (const auto& [json, fault] : cases) {
        EXPECT_THAT([&] { StringTable::Parse(json); }, testing::ThrowsMessage<std::invalid_argument>(HasSubstr(fault)));
    }
    // Only the set of numbers has to agree, here 0 and 1. Order, repeats, formats such as N0 and
    // widths such as 3 are free, and in "{{{0}}}" the outer pairs are escaped braces around {0}.
    EXPECT_NO_THROW(
        StringTable::Parse(R"({"k": ["{0} {1}", "{1} {0:N0}", "{{{0}}}{1}", "{0}{1}", "{0}{1}{0}", "{1,3}{0}"]})"));
}

}  // namespace

}  // namespace veltrix::localization
