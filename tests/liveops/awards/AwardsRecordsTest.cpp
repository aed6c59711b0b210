/*
 * Checks how the awards records turn into bytes and back, through storage::SerializeContainer and
 * the two container readers, against exact bytes, lengths and error texts. The early tests write
 * records and inspect or reread them. The later ones build answers by hand with UserAwardsAnswer,
 * so that the description inside the container, not the class in the program, decides how the
 * content is read. The last two cover the time helpers and the number codes of a legacy trophy in
 * JSON. The tests share no state and can run in any order.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/time/KTime.h"
#include "liveops/awards/DateTimeExtensions.h"
#include "liveops/awards/models/AwardModels.h"
#include "liveops/awards/models/LegacyModels.h"
#include "liveops/awards/models/WireModels.h"
#include "storage/Serializer.h"

namespace veltrix::awards {
namespace {

using namespace testing;

// The length is stored low byte first. The shift binds tighter than the bitwise or, so bytes 0x25,
// 0x00 give 0x25 | 0x00 << 8 = 37.
uint16_t DescriptionLength(const Bytes& container) {
    return static_cast<uint16_t>(container[9] | container[10] << 8);
}

TEST(AwardsRecordsTest, ACatalogRequestHasTheWireLayout) {
    const Bytes bytes = storage::SerializeContainer(AwardsCatalogRequestModel{.content = {7}});
    // The description starts at 0x13 = 19 and is 8 bytes long, so the content starts at 0x1B = 27.
    // The content's length of 8 leaves out its leading marker byte, which makes 27 + 1 + 8 = 36
    // bytes in all.
    EXPECT_THAT(bytes,
                ElementsAreArray<uint8_t>({0x01, 0x01, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x08, 0x00, 0x1B,
                                           0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x01, 0x02, 0x01, 0xD1, 0xD0,
                                           0x02, 0xD1, 0xCD, 0x01, 0x00, 0x00, 0x01, 0x00, 0x07, 0x00, 0x00, 0x00}));
}

TEST(AwardsRecordsTest, EachContainerDescribesItsClassesOnce) {
    // Payload type at byte 1, then the description's length at 9.
    const std::vector<std::tuple<Bytes, uint16_t, uint16_t>> containers = {
        {storage::SerializeContainer(AwardsCatalogResponseModel{}), 2, 37},
        {storage::SerializeContainer(UserAwardsResponseModel{}), 3, 19},
        {storage::SerializeContainer(UserClaimedAwardsModel{}), 4, 15},
        {storage::SerializeContainer(AwardsMigrationRequestModel{}), 6, 5},
        {storage::SerializeContainer(AwardsMigrationResponseModel{}), 7, 11},
        {storage::SerializeContainer(AwardsDataModel{.versionStr = "2.7.1"}), 10, 70},
        {storage::SerializeContainer(AwardsSyncData{}), 11, 10},
    };
    for (const auto& [bytes, payloadType, descriptionLength] : containers) {
        EXPECT_EQ(bytes[1] | bytes[2] << 8, payloadType);
        // These lengths change as soon as a described field is added to or dropped from a record,
        // even when the record itself holds no values.
        EXPECT_EQ(DescriptionLength(bytes), descriptionLength) << "payload type " << payloadType;
    }
    // The module data's content: 13 fixed bytes, the version, two lists and the pending map.
    const Bytes data = storage::SerializeContainer(AwardsDataModel{.versionStr = "2.7.1"});
    // The 20 is the 19-byte header and the content's marker. The version takes a 2-byte length and
    // 5 characters, and an empty list or map its 2-byte count, so the sum is 116.
    EXPECT_EQ(data.size(), 20 + 70 + 13 + (2 + 5) + 2 + 2 + 2u);
}

TEST(AwardsRecordsTest, ModuleDataReadsBackWithBothKindsOfAward) {
    AwardsDataModel data{.versionStr = "2.7.1", .options = ActiveOptions::Challenges | ActiveOptions::Events};
    auto cup = std::make_shared<AwardChallengeModel>();
    cup->awardId = 202403;
    cup->type = AwardType::Challenge;
    cup->state = AwardState::Accepted;
    // Equal values are what IsComplete is expected to see after reading: 31 of 31.
    cup->requiredValue = cup->currentValue = 31;
    data.challengeModels.push_back(cup);
    auto medal = std::make_shared<AwardEventModel>();
    medal->awardId = 2001;
    medal->type = AwardType::Event;
    medal->receivedTimestamp = 1'700'000'000;
    medal->additionalParams[2] = 3;
    data.eventModels.push_back(medal);
    // The pending map is keyed by award id and stores the resource type with the time of its
    // adding, so the entry needs no award in the two lists.
    data.cachedAwards[1107] = {AwardResourceType::Fullscreen, 1'700'000'100};

    const auto read = storage::DeserializeContainer<AwardsDataModel>(storage::SerializeContainer(data));
    ASSERT_THAT(read.challengeModels, SizeIs(1));
    EXPECT_EQ(read.challengeModels[0]->awardId, 202403u);
    EXPECT_TRUE(read.challengeModels[0]->IsComplete());
    ASSERT_THAT(read.eventModels, SizeIs(1));
    EXPECT_EQ(read.eventModels[0]->receivedTimestamp, 1'700'000'000u);
    EXPECT_THAT(read.eventModels[0]->additionalParams, ElementsAre(Pair(2, 3)));
    EXPECT_EQ(read.cachedAwards.at(1107).resourceType, AwardResourceType::Fullscreen);
    EXPECT_EQ(read.options, ActiveOptions::Challenges | ActiveOptions::Events);
}

TEST(AwardsRecordsTest, WrongBytesFailWithTheirReason) {
    std::string error;
    // Three bytes are too few for a header, yet the error speaks of the version: byte 0 is judged
    // before the rest is needed.
    EXPECT_FALSE(storage::DeserializeContainerSafe<AwardsCatalogResponseModel>(Bytes{2, 0, 0}, &error));
    EXPECT_THAT(error, HasSubstr("Required version not equal to supported. required 2"));
    const Bytes moduleData = storage::SerializeContainer(AwardsDataModel{});
    // The container is well formed but holds another record. The refusal names the content's
    // marker, 1 where the catalog answer's is 3.
    EXPECT_FALSE(storage::DeserializeContainerSafe<AwardsCatalogResponseModel>(moduleData, &error));
    EXPECT_THAT(error, HasSubstr("wrong marker. has: 1, wait: 3"));
}

/// A user-awards answer as another version of the server may describe it: payload type 3, then the given
/// descriptions and content (marker first).
Bytes UserAwardsAnswer(const Bytes& description, const Bytes& content) {
    // Lengths and offsets are written into single bytes here, so 19 + d must stay below 256 and a
    // description may have at most 236 bytes. Seven bytes for the answer and four for an award
    // give d = 11 and a content offset of 30.
    const auto d = static_cast<uint8_t>(description.size());
    // The marker is not counted, so the content must hold at least that byte; an empty one would
    // wrap to 255.
    const auto c = static_cast<uint8_t>(content.size() - 1);
    Bytes bytes = {1, 3, 0, 1, 0, 19, 0, 0, 0, d, 0, static_cast<uint8_t>(19 + d), 0, 0, 0, c, 0, 0, 0};
    bytes.insert(bytes.end(), description.begin(), description.end());
    bytes.insert(bytes.end(), content.begin(), content.end());
    return bytes;
}

TEST(AwardsRecordsTest, AnswersAreReadByTheDescriptionTheyCarry) {
    const Bytes response = {6, 2, 1, 209, 9, 2, 206};
    // Low byte first: 0x27 * 256 + 0x10 = 9984 + 16. It follows the awards in the content, so an
    // award read too short or too long would spoil the timestamp that the tests check.
    const Bytes stamp = {0x10, 0x27, 0, 0, 0, 0, 0, 0};  // 10000
    auto content = [&](const Bytes& award) {
        Bytes bytes = {6, 1, 0};
        bytes.insert(bytes.end(), award.begin(), award.end());
        bytes.insert(bytes.end(), stamp.begin(), stamp.end());
        return bytes;
    };
    // Appends the award class's description to the answer's own, which refers to that class by its
    // marker, 9.
    auto with = [&](const Bytes& awardDescription) {
        Bytes bytes = response;
        bytes.insert(bytes.end(), awardDescription.begin(), awardDescription.end());
        return bytes;
    };

    // Only the id: the other fields stay empty.
    auto read = storage::DeserializeContainer<UserAwardsResponseModel>(
        UserAwardsAnswer(with({9, 1, 1, 205}), content({7, 0, 0, 0})));
    ASSERT_THAT(read.awards, SizeIs(1));
    EXPECT_EQ(read.awards[0].id, 7u);
    EXPECT_THAT(read.awards[0].type, IsEmpty());
    EXPECT_EQ(read.awards[0].obtained_at, 0u);
    EXPECT_THAT(read.awards[0].additional_params, IsEmpty());
    EXPECT_EQ(read.timestamp, 10000);

    // A field this version does not know is stepped over.
    read = storage::DeserializeContainer<UserAwardsResponseModel>(
        UserAwardsAnswer(with({9, 3, 1, 205, 5, 208, 2, 208}), content({7, 0, 0, 0, 2, 0, 'x', 'y', 2, 0, 'd', 'c'})));
    ASSERT_THAT(read.awards, SizeIs(1));
    // The unknown field 5 lies between the id and the type in the content. Had its \"xy\" not been
    // consumed, the type would not come out as \"dc\".
    EXPECT_EQ(read.awards[0].type, "dc");
    EXPECT_EQ(read.timestamp, 10000);

    // Awards need their class described; an answer with none does not.
    std::string error;
    EXPECT_FALSE(storage::DeserializeContainerSafe<UserAwardsResponseModel>(
        UserAwardsAnswer(response, content({7, 0, 0, 0})), &error));
    EXPECT_THAT(error, HasSubstr("[Serializer] Can't find deserialization description for type "
                                 "'UserAwardsResponseAwardModel'"));
    // A count of zero, with the stamp straight after it.
    Bytes none = {6, 0, 0};
    none.insert(none.end(), stamp.begin(), stamp.end());
    const auto empty = storage::DeserializeContainerSafe<UserAwardsResponseModel>(UserAwardsAnswer(response, none));
    ASSERT_TRUE(empty);
    EXPECT_THAT(empty->awards, IsEmpty());
}

TEST(AwardsRecordsTest, AwardTimesAreWholeSecondsWithoutZones) {
    // Midnight of 5 March 2025 is 20152 days after the epoch, and 20152 * 86400 = 1741132800; the
    // 0.75 s is dropped.
    EXPECT_EQ(ToUnixTime(DateTime::From(2025, 3, 5).AddSeconds(0.75)), 1741132800u);
    EXPECT_EQ(ToDateTimeFromUnix(1741132800), DateTime::From(2025, 3, 5));
    EXPECT_EQ(ToDateTimeFromUnix(UINT64_MAX), DateTime::UnixEpoch());  // out of range
    // The fraction is cut off, never rounded up.
    EXPECT_EQ(GetTime1s(core::KTime::Now().AddSeconds(-90.6)), 90);
}

// The old game wrote a trophy's frame, event state and event kind as numbers; they read as their kinds and go back
// as the same numbers.
TEST(AwardsRecordsTest, ALegacyTrophyKeepsItsKindsAsTheOldNumbers) {
    const Json old = Json::parse(R"({"id":"holiday_event","award_type":2,"state":4,"IsPostcard":true,)"
                                 R"("FrameType":4,"EventState":3,"EventType":3})");
    const auto trophy = old.get<AwardEvent>();
    EXPECT_EQ(trophy.FrameType, AwardFrameType::Wooden);
    EXPECT_EQ(trophy.EventState, AwardEventState::Collected);
    EXPECT_EQ(trophy.EventType, AwardEventType::Stickerbooks);
    // Compared as parsed values, so neither the order of the keys nor the spacing of the written
    // text matters.
    const Json written = trophy;
    for (const char* key : {"award_type", "state", "IsPostcard", "FrameType", "EventState", "EventType"})
        EXPECT_EQ(written.at(key), old.at(key)) << key;
}

}  // namespace
}  // namespace veltrix::awards
