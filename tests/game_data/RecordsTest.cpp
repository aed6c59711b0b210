/*
 * Pins the binary form of the saved records, so that files already stored can still be read. Exact
 * bytes are compared for the record descriptions and some small records; then ids, missing fields
 * and refusals are checked. The facade wraps a record in a container that can be read back by
 * itself, while SerializeValue and SerializeContent write the content alone. The facade's Try
 * calls report failure by an empty result and an error text, whereas SerializeContent throws.
 */
#include <algorithm>
#include <numeric>

#include <gmock/gmock.h>

#include "game_data/serialization/BinarySerializerFacade.h"
#include "support/storage/Hex.h"

namespace veltrix::game_data {
namespace {

// Gives the layout as the record's codec declares it. No record is written, so the layout check
// needs no sample values.
template <class T>
Bytes DescriptionOf() {
    return storage::RecordCodecOf<T>().Description();
}

// Saves on players' devices depend on every one of these bytes.
TEST(Records, KeepTheirStoredLayout) {
    // clang-format off
    EXPECT_EQ(DescriptionOf<UserProfileData>(), (Bytes{
        1, 11, 0, 200, 1, 200, 2, 200, 3, 200, 4, 200, 5, 200, 6, 201, 7, 9, 8, 200, 9, 200, 10, 204,
        9, 3, 0, 211, 201, 204, 1, 200, 2, 204}));
    EXPECT_EQ(DescriptionOf<GameProfileData>(), (Bytes{
        2, 8, 0, 211, 204, 205, 1, 211, 204, 205, 2, 200, 3, 204, 5, 205, 6, 208, 7, 17, 8, 26,
        17, 4, 0, 200, 1, 200, 2, 200, 3, 200,
        26, 7, 0, 200, 1, 200, 2, 200, 3, 200, 4, 200, 5, 200, 6, 204}));
    EXPECT_EQ(DescriptionOf<SystemProfileData>(), (Bytes{3, 3, 0, 208, 1, 208, 2, 208}));
    EXPECT_EQ(DescriptionOf<GameSaveData>(), (Bytes{
        4, 18, 1, 208, 2, 205, 3, 6, 4, 201, 5, 201, 6, 203, 7, 201, 8, 203, 9, 203, 10, 203, 11, 203, 12, 204,
        13, 200, 14, 6, 15, 204, 16, 204, 17, 204, 18, 204,
        6, 8, 1, 204, 2, 204, 3, 210, 7, 4, 201, 5, 210, 22, 6, 210, 23, 7, 210, 24, 8, 210, 25,
        7, 5, 1, 204, 2, 209, 204, 3, 201, 4, 201, 6, 201,
        22, 8, 1, 204, 2, 204, 3, 204, 4, 204, 5, 204, 6, 204, 7, 204, 8, 204,
        23, 4, 1, 204, 2, 204, 3, 204, 4, 204,
        24, 2, 1, 204, 2, 204,
        25, 5, 1, 204, 2, 204, 3, 204, 4, 204, 5, 209, 204}));
    EXPECT_EQ(DescriptionOf<DevProfileData>(), (Bytes{
        8, 4, 1, 211, 208, 204, 2, 211, 208, 213, 3, 211, 208, 208, 4, 211, 208, 200}));
    EXPECT_EQ(DescriptionOf<StoreFrontConfig>(), (Bytes{
        10, 8, 0, 204, 1, 208, 2, 210, 11, 3, 210, 16, 4, 206, 5, 206, 6, 204, 7, 204,
        11, 6, 0, 208, 1, 208, 2, 209, 12, 3, 204, 4, 13, 5, 14,
        12, 2, 0, 204, 1, 204,
        13, 4, 0, 208, 1, 208, 2, 204, 3, 204,
        14, 4, 0, 208, 1, 208, 2, 208, 3, 209, 15,
        15, 3, 0, 208, 1, 208, 2, 204,
        16, 3, 0, 208, 1, 208, 2, 209, 208}));
    EXPECT_EQ(DescriptionOf<GlobalAnalyticsData>(), (Bytes{18, 4, 0, 205, 1, 210, 208, 2, 208, 3, 210, 208}));
    EXPECT_EQ(DescriptionOf<SegmentationData>(), (Bytes{
        19, 1, 1, 210, 21,
        21, 2, 1, 206, 2, 210, 20,
        20, 2, 1, 204, 2, 208}));
    // clang-format on
    EXPECT_EQ(BinarySerializerFacade::TrySerialize(GameTimeData{5}),
              test::Hex("01 05 00 01 00 13 00 00 00 04 00 17 00 00 00 04 00 00 00 05 01 01 CD 05 05 00 00 00"));
}

// Where a body's size is counted rather than measured, a wrong count cuts the buffer short or leaves it a tail.
TEST(Records, WriteTheBytesOfTheirSmallestCases) {
    EXPECT_EQ(
        BinarySerializerFacade::TrySerialize(levels::StopPointData{3, 4}),
        test::Hex("01 18 00 01 00 13 00 00 00 06 00 19 00 00 00 08 00 00 00 18 02 01 CC 02 CC 18 03 00 00 00 04 00 "
                  "00 00"));
    EXPECT_EQ(storage::SerializeValue(SegmentationData{{ActiveDaySegmentationData()}}),
              test::Hex("01 00 00 00 00 00 00 00 00 00 00 00"));
    // Only the first field is set, yet the others still take their place in the bytes.
    EXPECT_EQ(storage::SerializeValue(GlobalAnalyticsData{7}), test::Hex("07 00 00 00 00 00 00 00 00 00"));

    // Both levels are stored whole, the second no reference to the first.
    constexpr size_t kEmptyLevelBody = 9 + 5 * 2;
    // One object goes into both fields on purpose. Stored whole twice, the save takes 43 + 2 * 19
    // = 81 bytes; a writer that stored it once and referred back to it would give a smaller size.
    const auto level = std::make_shared<levels::LevelData>();
    EXPECT_EQ(storage::SerializeValue(*level).size(), kEmptyLevelBody);
    // Both pointers are filled because a save with a null level is refused.
    const GameSaveData save{.levelId = "abc", .model = level, .originalLevelData = level};
    EXPECT_EQ(storage::SerializeValue(save).size(), 43 + 2 * kEmptyLevelBody);
    const Bytes container = BinarySerializerFacade::TrySerialize(save).value();
    // Joins bytes 9 and 10 into one 16-bit number, low byte first. The shift binds tighter than
    // the or, so the expression needs no brackets.
    EXPECT_EQ(container[9] | container[10] << 8, 121);
}

TEST(Records, ADevProfileReadsBackAValueWithAnEmptyName) {
    DevProfileData profile;
    // Each of the four maps gets such an entry, because each holds its own type of value.
    // Comparing whole maps afterwards finds a lost entry as well as a changed one.
    profile.ints[""] = 1;
    profile.floats[""] = 0.5f;
    profile.strings[""] = "";
    profile.bools[""] = true;
    std::string error;
    const auto read = BinarySerializerFacade::TryDeserialize<DevProfileData>(
        BinarySerializerFacade::TrySerialize(profile).value(), &error);
    // ASSERT rather than EXPECT, because the lines below read through the result.
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->ints, profile.ints);
    EXPECT_EQ(read->floats, profile.floats);
    EXPECT_EQ(read->strings, profile.strings);
    EXPECT_EQ(read->bools, profile.bools);
}

// Expands to one pair of class id and container id for each type, in the order given, so a record
// joins the check by being named in the list.
template <class... T>
std::vector<std::pair<int, int>> IdsOf() {
    return {{T::Schema.classId, T::Schema.containerId}...};
}

// Ids are what tells one stored record from another: a duplicate would read one record's file as another's.
TEST(Records, ClassIdsRunFromOneToTwentySixOnceEachAndARootsContainerIdIsItsClassId) {
    const auto roots = IdsOf<UserProfileData, GameProfileData, SystemProfileData, GameSaveData, GameTimeData,
                             levels::LevelData, levels::ArrowData, DevProfileData, UserInventoryData, StoreFrontConfig,
                             BoostersTutorialData, GlobalAnalyticsData, SegmentationData, LevelSegmentationData,
                             ActiveDaySegmentationData, levels::PortalData, levels::RedirectZoneData,
                             levels::StopPointData, levels::LockedZoneData, MechanicTutorialData>();
    // For these six parts only the class ids are checked; their container ids are passed over,
    // since the rule of equal ids is for the roots.
    const auto parts =
        IdsOf<StoreFrontItemData, StoreItemContent, StoreItemPrice, StoreItemStyle, StoreItemBadge, StorePlacement>();
    std::vector<int> classIds;
    for (const auto& [classId, containerId] : roots) {
        EXPECT_EQ(containerId, classId);
        classIds.push_back(classId);
    }
    for (const auto& [classId, containerId] : parts) classIds.push_back(classId);
    // Sorting makes the order of the lists irrelevant. Comparing with 1 to 26 then finds a
    // duplicate, a gap and a forgotten record alike: 20 roots and 6 parts make 26, so a new record
    // needs an entry above and a higher bound below.
    std::ranges::sort(classIds);
    std::vector<int> expected(26);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(classIds, expected);
    // Ties the schema ids to their enumerators, so that neither side can be changed alone.
    EXPECT_EQ(StoreFrontConfig::Schema.containerId,
              static_cast<int>(levels::Constants::SerializerContainer::StoreFronConfig));
    EXPECT_EQ(levels::LevelData::Schema.classId, static_cast<int>(levels::Constants::SerializerClass::LevelModelData));
}

TEST(Records, TheContentAloneIsTheContainersTailWrittenWhereAsked) {
    const Bytes container = BinarySerializerFacade::TrySerialize(GameTimeData{5}).value();
    // The filler 0xEE makes a stray write visible. The content takes 5 bytes from offset 3, so the
    // offset moves to 8 and byte 8 keeps its filler.
    Bytes bytes(10, 0xEE);
    size_t offset = 3;
    storage::SerializeContent(bytes, offset, GameTimeData{5});
    EXPECT_EQ(offset, 8u);
    EXPECT_EQ(Bytes(bytes.begin() + 3, bytes.begin() + 8), Bytes(container.end() - 5, container.end()));
    EXPECT_EQ(bytes[8], 0xEE);

    // Nothing is written for a record with a null level, nor where there is no room.
    const Bytes before = bytes;
    EXPECT_THROW(storage::SerializeContent(bytes, offset, GameSaveData()), storage::SerializationError);
    // From 6, five bytes would end at 11 in a buffer of 10. The call has to fail before its first
    // byte is written and leave the offset alone, so a caller finds buffer and position as they
    // were.
    offset = 6;
    EXPECT_THROW(storage::SerializeContent(bytes, offset, GameTimeData{5}), storage::SerializationError);
    EXPECT_EQ(bytes, before);
    EXPECT_EQ(offset, 6u);
}

// Builds a container whose description lists no fields and whose body is empty, as if the file
// were older than each field. What comes back is therefore the record's defaults alone. If the
// read fails, value() throws and the test fails with it.
template <class T>
T ReadWithoutFields() {
    const uint8_t id = T::Schema.classId;
    return BinarySerializerFacade::TryDeserialize<T>(test::MakeContainer({id, 0}, id, {})).value();
}

TEST(Records, FieldsThatAnOldFileLacksHaveTheirDefaults) {
    // The defaults differ from field to field: true here, false for isAdsEnabled, a name for the
    // sequence and -1 for two others. Simply zeroing what a file lacks would change how old saves
    // behave.
    EXPECT_TRUE(ReadWithoutFields<UserProfileData>().isSound);
    EXPECT_FALSE(ReadWithoutFields<UserProfileData>().isAdsEnabled);
    EXPECT_EQ(ReadWithoutFields<GameProfileData>().currentSequence, "default");
    EXPECT_EQ(ReadWithoutFields<GameProfileData>().mechanicTutorialData.lastTutorialShownInLevel, -1);
    EXPECT_EQ(ReadWithoutFields<StoreFrontConfig>().rotationCycleStartDayIndex, -1);
}

TEST(Records, TheFacadeRefusesWhatCannotStandAlone) {
    std::string error;
    EXPECT_FALSE(BinarySerializerFacade::TrySerialize(StoreFrontItemData(), &error));
    EXPECT_EQ(error,
              "Type 'veltrix::game_data::StoreFrontItemData' is not supported by 'BinarySerializerFacade' facade");
    // The type is checked before the bytes: empty input brings the same message about the type
    // here, while for GameSaveData below it is reported as a read past the end.
    EXPECT_FALSE(BinarySerializerFacade::TryDeserialize<StoreFrontItemData>({}, &error));
    EXPECT_EQ(error,
              "Type 'veltrix::game_data::StoreFrontItemData' is not supported by 'BinarySerializerFacade' facade");
    // A default save has no level, and the error names the type of the missing object rather than
    // the save.
    EXPECT_FALSE(BinarySerializerFacade::TrySerialize(GameSaveData(), &error));
    EXPECT_EQ(error, "[Serializer] Try serialize null object of type 'LevelData'");

    const Bytes time = BinarySerializerFacade::TrySerialize(GameTimeData{5}).value();
    // The marker tells one kind of record from another, so a GameTimeData container is turned away
    // instead of being read as a save.
    EXPECT_FALSE(BinarySerializerFacade::TryDeserialize<GameSaveData>(time, &error));
    EXPECT_EQ(error, "GameSaveDataGeneratedContainer. DeserializeContent. wrong marker. has: 5, wait: 4");
    EXPECT_FALSE(BinarySerializerFacade::TryDeserialize<GameSaveData>({}, &error));
    EXPECT_THAT(error, testing::HasSubstr("past the end"));

    // Only the two ends of the list are compared, so its order matters here as well as its
    // content.
    EXPECT_EQ(BinarySerializerFacade::kSupportedTypes.front(), "BoostersTutorialData");
    EXPECT_EQ(BinarySerializerFacade::kSupportedTypes.back(), "GlobalAnalyticsData");
}

}  // namespace
}  // namespace veltrix::game_data
