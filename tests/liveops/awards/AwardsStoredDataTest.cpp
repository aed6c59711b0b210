#include <filesystem>
#include <memory>
#include <utility>

#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/files/File.h"
#include "core/json/JsonProvider.h"
#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/DateTimeExtensions.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/awards/models/AwardsSerializers.h"
#include "support/engine/EngineTest.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::awards {
namespace {

using namespace testing;

TEST(AwardsSerializersTest, EachFacadeCarriesItsOwnRecordsAndNamesItselfRefusingTheRest) {
    EXPECT_THAT(AwardsDataModelsSerializer::kSupportedTypes, ElementsAre("AwardsDataModel", "AwardsSyncData"));
    EXPECT_THAT(AwardsSystemSerializer::kSupportedTypes,
                ElementsAre("AwardsCatalogRequestModel", "AwardsCatalogResponseModel", "AwardsMigrationRequestModel",
                            "AwardsMigrationResponseModel", "UserAwardsResponseModel", "UserClaimedAwardsModel"));

    AwardsSyncData sync;
    sync.eventAwardsDict[1101] = 1'700'000'000;
    const std::optional<Bytes> bytes = AwardsDataModelsSerializer::TrySerialize(sync);
    ASSERT_TRUE(bytes);
    EXPECT_THAT(AwardsDataModelsSerializer::TryDeserialize<AwardsSyncData>(*bytes)->eventAwardsDict,
                ElementsAre(Pair(1101, 1'700'000'000)));

    std::string error;
    const Bytes moduleData = *AwardsDataModelsSerializer::TrySerialize(AwardsDataModel{});
    EXPECT_FALSE(AwardsSystemSerializer::TryDeserialize<AwardsDataModel>(moduleData, &error));
    EXPECT_EQ(error, "Type 'AwardsDataModel' is not supported by 'AwardsSystemSerializer' facade");
    // A catalog entry without its description is not written.
    const AwardsCatalogResponseModel bare{.content = {{.res = "bare"}}};
    EXPECT_FALSE(AwardsSystemSerializer::TrySerialize(bare, &error));
    EXPECT_THAT(error, HasSubstr("Try serialize null object of type 'AwardsCatalogAwardMetaModel'"));
    EXPECT_FALSE(AwardsDataModelsSerializer::TrySerialize(AwardsCatalogResponseModel{}, &error));
    EXPECT_EQ(error, "Type 'AwardsCatalogResponseModel' is not supported by 'AwardsDataModelsSerializer' facade");
}

class AwardsStoredDataTest : public test::StorageFixture {
protected:
    const std::string folder = core::ApplicationUtils::OpsResources() + "/com.tolvane.awards";
};

TEST_F(AwardsStoredDataTest, OnlyBytesThatDoNotDecodeAreReportedOnceAsTheirFilesParseError) {
    const auto catalog = AwardsBackendDataWrapper::Create(Storage(), folder);
    const auto moduleData = AwardsModuleDataWrapper::Create(Storage(), folder);
    EXPECT_FALSE(catalog->TryDeserialize({}));
    EXPECT_FALSE(moduleData->TryDeserialize({}));
    EXPECT_THAT(TakeFailures(), IsEmpty());

    const Bytes garbage{1, 0, 7, 7, 7};
    EXPECT_FALSE(catalog->TryDeserialize(garbage));
    EXPECT_FALSE(moduleData->TryDeserialize(garbage));
    const std::vector<desktop::AnalyticsEvent> failures = TakeFailures();
    ASSERT_THAT(failures, SizeIs(2));
    EXPECT_EQ(failures[0].Param("source"), "Catalog");
    EXPECT_EQ(failures[1].Param("source"), "ModuleData");
    for (const desktop::AnalyticsEvent& failure : failures) EXPECT_EQ(failure.Param("reason"), "parse_error");

    // What the module writes, it reads back through the same facade.
    moduleData->Data().versionStr = "2.7.1";
    ASSERT_TRUE(moduleData->Write().IsSuccess());
    EXPECT_EQ(AwardsModuleDataWrapper::Create(Storage(), folder)->Data().versionStr, "2.7.1");
    EXPECT_THAT(TakeFailures(), IsEmpty());
}

// Pending awards older than 90 days go at the start, and the shortened table is written back; so do entries stamped
// ahead of the clock, whose age wraps.
TEST_F(AwardsStoredDataTest, PendingAwardsOlderThanNinetyDaysAreDroppedAndTheRecordIsWritten) {
    const auto now = static_cast<uint32_t>(NowUnixTime());
    constexpr uint32_t kLimit = constants::kCacheEntryExpirationSeconds;
    // A minute of slack either side, so that the clock moving on during the test decides nothing.
    const std::vector<std::pair<uint32_t, uint32_t>> stamps = {
        {1, now - kLimit - 60}, {2, now - kLimit + 60}, {3, now}, {4, now + 3600}, {5, 0}};
    {
        const auto stored = AwardsModuleDataWrapper::Create(Storage(), folder);
        stored->Data().isMigrateTo240 = true;
        for (const auto& [id, stamp] : stamps) stored->Data().cachedAwards[id] = {.addToCacheTimestamp = stamp};
        ASSERT_TRUE(stored->Write().IsSuccess());
    }

    const auto json = std::make_shared<core::EngineJsonProvider>();
    core::PreferencesDataProvider prefs(json);
    AwardsDataManager manager(prefs, *json, Storage());
    manager.Initialize();
    std::vector<uint32_t> kept;
    for (const auto& [id, entry] : manager.Data().cachedAwards) kept.push_back(id);
    EXPECT_THAT(kept, ElementsAre(2, 3));

    std::vector<uint32_t> written;
    const auto reread = AwardsModuleDataWrapper::Create(Storage(), folder);
    for (const auto& [id, entry] : reread->Data().cachedAwards) written.push_back(id);
    EXPECT_THAT(written, ElementsAre(2, 3));
    EXPECT_EQ(manager.GetMangerDataJson(AwardsManagerData{}), "");
}

// Whoever can write to the data folder may put a link at the awards folder, in place of a folder above it, or inside
// it: removing the awards' files then goes through real folders only, and what the link points at stays.
TEST_F(AwardsStoredDataTest, RemovingTheAwardsFilesLeavesWhatALinkPointsAtUntouched) {
    namespace fs = std::filesystem;
    const fs::path ops = core::ApplicationUtils::OpsResources();
    const fs::path awards(folder);
    // Each link, and whether it stands for the folder above the awards folder rather than for the awards folder.
    const std::pair<fs::path, bool> links[] = {{awards, false}, {ops, true}, {awards / "linked", false}};
    for (const auto& [link, isAbove] : links) {
        const test::TemporaryFolder outside;
        const fs::path copy = outside.Path() / awards.filename();
        fs::create_directories(copy / "inner");
        const fs::path precious[] = {copy / constants::kSavedCatalogFileName, copy / constants::kModuleSaveFileName,
                                     copy / "inner/precious"};
        for (const fs::path& file : precious) core::File::WriteAllText(file.string(), "precious");
        fs::remove_all(link);
        fs::create_directories(link.parent_path());
        fs::create_directory_symlink(isAbove ? outside.Path() : copy, link);

        const auto json = std::make_shared<core::EngineJsonProvider>();
        core::PreferencesDataProvider prefs(json);
        AwardsDataManager manager(prefs, *json, Storage());
        manager.Clear();
        manager.DeleteAll();
        for (const fs::path& file : precious) EXPECT_TRUE(fs::exists(file)) << link << ": " << file;

        fs::remove(link);
        fs::create_directories(awards);
    }
}

}  // namespace
}  // namespace veltrix::awards
