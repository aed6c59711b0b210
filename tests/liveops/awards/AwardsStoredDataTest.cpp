#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/awards/models/AwardsSerializers.h"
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

}  // namespace
}  // namespace veltrix::awards
