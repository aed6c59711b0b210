/*
 * Checks a pack of texts that keeps a file for each language behind one main meta, and how
 * look-ups cope when a part is missing or damaged. Pack writes a small table and moves the meta
 * and the files into a fake store; the tests then alter the store and open a provider on it, which
 * shares that store. TakeReports hands over the failures so far and clears them, so each check
 * sees just those since the last one.
 */
#include "localization/packs/AdditionalLocalizationProviderKvrBinary.h"
#include "localization/packs/AlpkvFakeKvr.h"
#include "localization/packs/StringPackWriter.h"
#include "storage/Serializer.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::localization {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class StringPackTest : public test::PlatformFixture {
protected:
    void Pack(AlpkvKeyMode mode) {
        // Each text is its language's code, so an answer tells which file it came from.
        auto entries = WriteStringPack(StringTable::Parse(R"({"key": ["en", "de", "es", "fr", "ru", "ar"]})"), mode);
        _store->mainMetaBinFile = entries.at(kAlpkvMainMetaHash);
        // Starts a fresh list, so a second call replaces the files of the first and the indices
        // stay right.
        _store->binFiles.emplace();
        // Stores the files in the meta's order, which is that of the table: File(0) is en, File(1)
        // de, File(2) es, File(3) fr.
        for (const auto& file : storage::DeserializeContainer<AlpkvMainMetaModel>(*_store->mainMetaBinFile).files) {
            _store->binFiles->push_back({file.hashToData, entries.at(file.hashToData)});
        }
    }

    AdditionalLocalizationProviderKvrBinary Open(const std::string& language) {
        return {core::QuilId(5, 2), _store, "event", "main", language, 0};
    }
    AlpkvFakeKvrElement& File(size_t index) { return _store->binFiles->at(index); }

    std::vector<std::string> TakeReports() {
        std::vector<std::string> reports;
        for (const auto& failure : HandledFailures()) reports.push_back(failure.json);
        ClearEvents();
        return reports;
    }

    std::shared_ptr<AlpkvFakeKvr> _store = std::make_shared<AlpkvFakeKvr>();
};

TEST_F(StringPackTest, AnswersInBothKeyModes) {
    for (const AlpkvKeyMode mode : {AlpkvKeyMode::String, AlpkvKeyMode::Hash}) {
        Pack(mode);
        auto pack = Open("fr");
        EXPECT_EQ(pack.TryGetValue("key"), "fr");
        EXPECT_FALSE(pack.TryGetValue("other"));
        // Takes the French file away after it was loaded, so a second read could not succeed.
        File(3).binFile.reset();
        pack.SetLanguageCode("fr");
        EXPECT_EQ(pack.TryGetValue("key"), "fr") << "the loaded file is not read again";
        // Without a selection the first language answers, here en.
        pack.SetUnselected();
        EXPECT_EQ(pack.TryGetValue("key"), "en");
        EXPECT_THAT(TakeReports(), ElementsAre());
    }
}

TEST_F(StringPackTest, AnUnknownMissingOrBrokenLanguageFallsBackToTheFirst) {
    Pack(AlpkvKeyMode::Hash);
    // The German file is gone and the Spanish one is a byte short: one can't be fetched, the other
    // can't be decoded.
    File(1).binFile.reset();
    File(2).binFile->pop_back();
    const auto notSet = AllOf(HasSubstr("5.2.0.0"), HasSubstr("Can't find required language code to set"));

    EXPECT_EQ(Open("xx").TryGetValue("key"), "en");
    EXPECT_THAT(TakeReports(), ElementsAre(notSet));
    EXPECT_EQ(Open("de").TryGetValue("key"), "en");
    // The report gives the file's index and hash, and the parse error below adds a letter for the
    // key mode: h here, s for string keys. A second report follows because the language asked for
    // could not be set.
    EXPECT_THAT(TakeReports(), ElementsAre(AllOf(HasSubstr("no_data"), HasSubstr(fmt::format("1:{}", File(1).hashCode)),
                                                 HasSubstr("File is null")),
                                           notSet));
    EXPECT_EQ(Open("es").TryGetValue("key"), "en");
    EXPECT_THAT(
        TakeReports(),
        ElementsAre(AllOf(HasSubstr("parse_error"), HasSubstr(fmt::format("2:{}:h", File(2).hashCode))), notSet));
}

TEST_F(StringPackTest, TheFirstFileOfALanguageServesItAndARepeatedKeyBreaksAFile) {
    Pack(AlpkvKeyMode::String);
    auto meta = storage::DeserializeContainer<AlpkvMainMetaModel>(*_store->mainMetaBinFile);
    // Index 1 is the German file. It now claims French as well and stands ahead of the French file
    // at index 3, so "fr" is answered with "de".
    meta.files[1].supportedLanguages.push_back("fr");
    _store->mainMetaBinFile = storage::SerializeContainer(meta);
    EXPECT_EQ(Open("fr").TryGetValue("key"), "de");

    Bytes twice = storage::SerializeContainer(AlpkvFileContentModelString{{{"a", "1"}, {"b", "2"}}});
    const Bytes secondKey{1, 0, 'b'};
    // Turns the keys a, b into a, a in the finished bytes. Searching with the two bytes before the
    // letter avoids any other 'b', and back() is the letter itself.
    std::ranges::search(twice, secondKey).back() = 'a';
    File(2).binFile = twice;
    EXPECT_EQ(Open("es").TryGetValue("key"), "en");
    EXPECT_THAT(TakeReports(),
                ElementsAre(AllOf(HasSubstr("parse_error"), HasSubstr(fmt::format("2:{}:s", File(2).hashCode))),
                            HasSubstr("Can't find required language code to set")));
}

TEST(AlpkvFakeKvrTest, SaysWhyItHasNoEntry) {
    AlpkvFakeKvr store;
    std::string message;
    const auto ask = [&](uint32_t hash) {
        // Called before the pair is built, because the call fills message and the order of
        // arguments within one expression is not fixed.
        const std::optional<Bytes> bytes = store.TryGetKvrData(hash, message);
        return std::pair(bytes, message);
    };
    using Answer = std::pair<std::optional<Bytes>, std::string>;
    EXPECT_EQ(ask(kAlpkvMainMetaHash), Answer(std::nullopt, "File is null"));
    EXPECT_EQ(ask(7), Answer(std::nullopt, "BinFiles is null"));
    store.binFiles = {{7, std::nullopt}, {7, Bytes{1}}, {8, Bytes{2}}};
    EXPECT_EQ(ask(7), Answer(std::nullopt, "File is null")) << "the first with the hash answers";
    EXPECT_EQ(ask(9), Answer(std::nullopt, "File not found"));
    // A success also has to empty the message left by the question before.
    EXPECT_EQ(ask(8), Answer(Bytes{2}, ""));
    store.mainMetaBinFile = Bytes{3};
    EXPECT_EQ(ask(kAlpkvMainMetaHash), Answer(Bytes{3}, ""));
}

TEST_F(StringPackTest, LookUpsDoNotRetryABrokenFirstFile) {
    Pack(AlpkvKeyMode::String);
    // The first file is also the one to fall back to, so nothing is left to answer with. Both
    // reports come from opening; the look-up adds none, and another language can still be chosen.
    File(0).binFile.reset();
    auto pack = Open("en");
    EXPECT_EQ(TakeReports().size(), 2u);
    EXPECT_FALSE(pack.TryGetValue("key"));
    EXPECT_THAT(TakeReports(), ElementsAre());
    pack.SetLanguageCode("ru");
    EXPECT_EQ(pack.TryGetValue("key"), "ru");
}

TEST_F(StringPackTest, APackWithoutASoundMetaAnswersNothing) {
    // No meta, empty bytes, bytes that can't be decoded, and a decoded meta that lists no files.
    // Opening and all three questions together may give just one report.
    const std::pair<std::optional<Bytes>, std::string> cases[] = {
        {std::nullopt, "Can't read main meta bytes from kvr. message: 'File is null'"},
        {Bytes(), "null/empty main meta bytes from kvr"},
        {Bytes{7}, "parse_error"},
        {storage::SerializeContainer(AlpkvMainMetaModel()), "null/empty loc files array"},
    };
    for (const auto& [meta, report] : cases) {
        _store->mainMetaBinFile = meta;
        auto pack = Open("en");
        EXPECT_FALSE(pack.HasAnyLanguageFile() || pack.HasLanguageCode("en") || pack.TryGetValue("key"));
        EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr(report)));
    }
}

}  // namespace

}  // namespace veltrix::localization
