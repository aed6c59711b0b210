/*
 * Exercises the key-value stores, the blob store and the two JSON codecs against the test's data
 * folder and the engine's preferences. The fixture supplies one folder, one JSON provider and one
 * password cipher, from which the tests build their stores. Several stores lie over the same
 * folder, so a test that walks through them has to empty each one before the next. Progress stands
 * for a caller's own record and passes through the stores and codecs by its pair of JSON
 * functions.
 */
#include <nlohmann/json.hpp>

#include "core/crypto/AesCryptoProvider.h"
#include "core/crypto/MockCryptoProvider.h"
#include "core/data/BinaryFileDataProvider.h"
#include "core/data/BinaryFormatter.h"
#include "core/data/BinarySerializer.h"
#include "core/data/DummyDataProvider.h"
#include "core/data/EncryptedFileDataProvider.h"
#include "core/data/FileBinaryDataProvider.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/SafePath.h"
#include "core/json/JsonExt.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "support/core/FileFault.h"
#include "support/engine/EngineTest.h"

namespace veltrix::core {
namespace {

struct Progress {
    int level = 0;
    std::vector<std::string> cups;

    bool operator==(const Progress&) const = default;
};

void to_json(Json& json, const Progress& progress) {
    // The inner pairs of a name and a value make this an object, not an array.
    json = {{"level", progress.level}, {"cups", progress.cups}};
}

void from_json(const Json& json, Progress& progress) {
    // A missing member takes its default, but a member of the wrong kind still throws.
    progress = {json.value("level", 0), json.value("cups", std::vector<std::string>())};
}

class DataProvidersTest : public test::EngineTest {
protected:
    // The folder's path is a member, so it is already set when this body runs.
    DataProvidersTest() { Directory::Create(folder); }

    const std::string folder = DataFolder() / "store";
    const std::shared_ptr<IJsonProvider> json = std::make_shared<DocumentJsonProvider>();
    const std::shared_ptr<ICryptoProvider> crypto = std::make_shared<AesCryptoProvider>("password");
};

// Each call writes to the same key, so a value must fully replace one of another kind left by the
// call before.
template <class T>
void ExpectRoundTrip(IDataProvider& provider, T value) {
    provider.SetValue("key", value);
    EXPECT_EQ(provider.GetValue<T>("key"), value);
}

TEST_F(DataProvidersTest, EveryStoreKeepsEveryKindOfValue) {
    PreferencesDataProvider preferences(json);
    DebugPrefsDataProvider debugPreferences(json);
    EncryptedPrefsDataProvider encryptedPreferences(json, crypto);
    // The pass-through cipher of builds without keys.
    EncryptedFileDataProvider plain(json, std::make_shared<MockCryptoProvider>(), folder, "plain");
    BinaryFileDataProvider binary(folder);
    CompressedBinaryFileDataProvider compressed(folder);
    EncryptedFileDataProvider encrypted(json, crypto, folder, "dat");
    for (IDataProvider* provider : std::initializer_list<IDataProvider*>{
             &preferences, &debugPreferences, &encryptedPreferences, &plain, &binary, &compressed, &encrypted}) {
        // The reference is polymorphic, so a failure names the store's actual class, not the
        // interface.
        SCOPED_TRACE(typeid(*provider).name());
        EXPECT_EQ(provider->GetValue("key", "default"), "default");
        ExpectRoundTrip(*provider, std::string(300, 'x'));
        ExpectRoundTrip(*provider, true);
        ExpectRoundTrip(*provider, 'c');
        ExpectRoundTrip(*provider, INT64_MIN);
        // No double holds this value exactly, so a store that passed integers through floating
        // point would fail here.
        ExpectRoundTrip(*provider, UINT64_MAX);
        // The comparison is exact: a store that keeps numbers as text must write enough digits to
        // restore the same float.
        ExpectRoundTrip(*provider, 0.1f);
        ExpectRoundTrip(*provider, Bytes{0, 255, 7});
        ExpectRoundTrip(*provider, FileDataType::OpsSave);
        ExpectRoundTrip(*provider, Progress{4, {"gold"}});
        // The key still holds the Progress written last. Reading it as a number is an error, not a
        // zero.
        EXPECT_THROW(provider->GetValue<int>("key"), std::invalid_argument);

        provider->SetValue("other", 1);
        provider->Delete("key");
        EXPECT_FALSE(provider->HasKey("key"));
        EXPECT_TRUE(provider->HasKey("other"));
        // Also clears the ground for the next store, whose first check expects to find no "key".
        provider->DeleteAll();
        EXPECT_FALSE(provider->HasKey("other"));
    }

    DummyDataProvider dummy;
    // This store accepts the write and drops it, so the read gives the caller's 9 and not 1.
    dummy.SetValue("key", 1);
    EXPECT_EQ(dummy.GetValue("key", 9), 9);
}

TEST_F(DataProvidersTest, PreferencesHoldInvariantText) {
    PreferencesDataProvider provider(json);
    provider.SetValue("flag", true);
    provider.SetValue("record", Progress{2, {}});
    provider.SetValue("empty", "");
    provider.SetValue("large", 300);
    // Written past the provider, which itself writes "True", to show that reading takes the
    // lower-case spelling too.
    Preferences::SetString("lower", "true");
    EXPECT_EQ(Preferences::GetString("flag"), "True");
    // The members stand in the order in which to_json lists them, not in alphabetical order.
    EXPECT_EQ(Preferences::GetString("record"), R"({"level":2,"cups":[]})");
    EXPECT_TRUE(provider.GetValue("lower", false));
    // A stored empty text reads like a missing key.
    EXPECT_EQ(provider.GetValue("empty", "default"), "default");
    EXPECT_EQ(provider.GetValue<int64_t>("large"), 300);
    // 300 does not fit in a byte, whose limit is 255. The read throws instead of wrapping round to
    // 44.
    EXPECT_THROW(provider.GetValue<uint8_t>("large"), std::invalid_argument);

    EncryptedPrefsDataProvider(json, crypto).SetValue("coins", 12);
    EXPECT_FALSE(Preferences::HasKey("coins"));
    // Key and value are both encrypted, the number as its text "12". This works only while the
    // cipher gives the same output for the same input; otherwise no key could be found again.
    EXPECT_EQ(Preferences::GetString(crypto->GetEncryptedString("coins")), crypto->GetEncryptedString("12"));
}

TEST_F(DataProvidersTest, BlobsStayInsideTheirFolderAndSurviveAFailedSave) {
    FileBinaryDataProvider provider(FileDataType::OpsContent, "cache");
    EXPECT_FALSE(provider.RemoveData("month/pack"));
    EXPECT_TRUE(provider.SaveData("month/pack", AsBytes("old")));
    // Nothing was ever saved under this name, yet the call succeeds now that "month/pack" has been
    // saved. A true result is therefore no proof that a blob was there.
    EXPECT_TRUE(provider.RemoveData("month/other"));
    {
        // The fault lasts for this block only, so the read after it meets a working disk.
        const test::FileFault fault({.operation = FileOperation::Write});
        EXPECT_FALSE(provider.SaveData("month/pack", AsBytes("new content")));
    }
    EXPECT_EQ(provider.GetData("month/pack"), ToBytes("old"));

    const std::string victim = folder + "/victim";
    File::WriteAllText(victim, "mine");
    // One key is an absolute path, the other climbs out by parent steps. The blob store answers
    // both with an empty or false result, while the key-value store throws.
    for (const std::string& key : {victim, std::string("../../../../store/victim")}) {
        EXPECT_FALSE(provider.GetData(key));
        EXPECT_FALSE(provider.SaveData(key, AsBytes("theirs")));
        EXPECT_FALSE(provider.RemoveData(key));
        EXPECT_THROW(BinaryFileDataProvider(folder + "/inner").SetValue(key, 1), UnsafePathException);
    }
    EXPECT_EQ(File::ReadAllText(victim), "mine");
    // The folder name is checked as well, already in the constructor.
    EXPECT_THROW(FileBinaryDataProvider(FileDataType::GameSave, ".."), UnsafePathException);
    EXPECT_THAT([] { GetPathForDataType(FileDataType{7}); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("There is no save path for type: 7")));
}

TEST_F(DataProvidersTest, DamagedFilesReadAsTheDefault) {
    // The binary stores add no extension, so this file is the one they look up for "key".
    File::WriteAllText(folder + "/key", "garbage");
    EXPECT_EQ(BinaryFileDataProvider(folder).GetValue("key", 5), 5);
    EXPECT_EQ(CompressedBinaryFileDataProvider(folder).GetValue("key", 5), 5);
    // Asking for Bytes by full path returns the raw content without decoding it, so nothing counts
    // as damaged.
    EXPECT_EQ(BinaryFileDataProvider(folder).GetValueByFullPath<Bytes>(folder + "/key"), ToBytes("garbage"));

    // A key that has no file is a failed load, and logged; a full path that names no file is only the default.
    std::vector<std::string> lines;
    Log::Received().Subscribe(this, [&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    BinaryFileDataProvider binary(folder);
    EXPECT_EQ(binary.GetValueByFullPath(folder + "/none", 5), 5);
    EXPECT_THAT(lines, testing::IsEmpty());
    EXPECT_EQ(binary.GetValue("none", 5), 5);
    EXPECT_EQ(lines.size(), 1u);
    // The handler refers to the local vector, so it must be gone before the test returns.
    Log::Received().UnsubscribeAll(this);

    const BinarySerializer serializer;
    const Bytes image = *serializer.Serialize(42);
    EXPECT_EQ(serializer.Deserialize(image, 5), 42);
    // Tries every cut of the image, from no bytes to one byte short. Each must give the default,
    // never an exception or a half-read number.
    for (size_t size = 0; size < image.size(); ++size) {
        EXPECT_EQ(serializer.Deserialize(ByteView(image).first(size), 5), 5);
    }
    EXPECT_EQ(serializer.Serialize("abc"), ToBytes("abc"));
    // Serialize leaves plain text as its own bytes, whereas the formatter puts a frame round it.
    // The whole output is compared, so any change to the stored layout fails here.
    EXPECT_EQ(BinaryFormatter::Serialize({DataKind::Text, "a"}),
              (Bytes{0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 0, 6, 1, 0, 0, 0, 1, 'a', 11}));
}

TEST_F(DataProvidersTest, AnEncryptedStoreNeverWritesAmongTheShippedAssets) {
    EncryptedFileDataProvider own(json, crypto, folder, "dat");
    own.SetValue("lives", 3);
    own.SetValue("empty", "");
    // Only one file is listed: storing an empty text leaves none behind.
    EXPECT_THAT(Directory::GetFiles(folder), testing::ElementsAre(folder + "/lives.dat"));
    // With an empty extension the file name is the bare key, without a trailing dot.
    EncryptedFileDataProvider(json, crypto, folder, "").SetValue("lives", 3);
    EXPECT_TRUE(File::Exists(folder + "/lives"));

    // Has to come after the writes above, which it would otherwise notice, and before the store
    // below, so that its construction is watched too.
    const test::FileFault anyOperation({.writtenShare = -1});
    EncryptedFileDataProvider shipped(json, crypto, BuiltInAssets::Root() / "settings", "");
    // Neither this call nor DeleteAll throws; over the built-in assets they simply do nothing to
    // the disk.
    shipped.SetValue("lives", 3);
    shipped.DeleteAll();
    EXPECT_FALSE(anyOperation.Fired());
}

TEST_F(DataProvidersTest, JsonCodecsCopyRecordsAndRefuseHostileText) {
    const Progress progress{4, {"gold", "line\nbreak"}};
    EXPECT_EQ(CopyByDocumentJson(progress), progress);
    EXPECT_EQ(CopyByEngineJson(progress), progress);
    // Empty text gives a default record, unlike the broken text below, which throws.
    EXPECT_EQ(ParseDocumentJson<Progress>(""), Progress{});
    EXPECT_EQ(ParseEngineJson<Progress>(""), Progress{});
    EXPECT_THROW(json->FromJson<Progress>("{"), Json::exception);
    // The brackets balance, so this is valid JSON, and it is refused for its depth of 100,000
    // alone.
    EXPECT_THROW(json->Parse(std::string(100'000, '[') + std::string(100'000, ']')), Json::exception);
}

TEST_F(DataProvidersTest, JsonCodecsBuildARecordOfATypeKnownOnlyAtRunTime) {
    const TypeKey type = TypeKey::Of<Progress>();
    // Must run before the registration below, which makes this same type known.
    EXPECT_THROW(json->FromJson(R"({"level":2})", type), std::invalid_argument);

    RegisterJsonType<Progress>();
    const Progress progress{4, {"gold"}};
    EXPECT_EQ(std::any_cast<Progress>(json->FromJson(ToDocumentJson(progress), type)), progress);
    // The single registration serves both codecs.
    EXPECT_EQ(std::any_cast<Progress>(EngineJsonProvider().FromJson("", type)), Progress{});
    EXPECT_THROW(json->FromJson("{", type), Json::exception);
    // The text is fine but the type is unregistered, which gives a different exception from the
    // broken text above.
    EXPECT_THROW(json->FromJson("{}", TypeKey::Of<std::string>()), std::invalid_argument);
}

}  // namespace
}  // namespace veltrix::core
