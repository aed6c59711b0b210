/*
 * Checks the exact bytes of the serialized event records, how those records read back, and how
 * they compare and copy. Write turns a record into a container and Description cuts out the block
 * that describes its classes, so a test can compare bytes, or change one byte and read the
 * container again. The later tests need no bytes: they pass null, empty, reordered and changed
 * records to the comparison, look-up and copy helpers. The tests build their own records and share
 * nothing but these two helpers.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "liveops/events/EventsCoreSerializer.h"

namespace veltrix::events {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The description block of a container: it starts after the 19-byte header and its length is at offset 9.
Bytes Description(const Bytes& container) {
    // The length is two bytes, low byte first: 16, 0 gives 16, and 44, 1 would give 300. Nothing
    // is checked here, so the container must hold the header and the whole block.
    const size_t length = container[9] | (container[10] << 8);
    return Bytes(container.begin() + 19, container.begin() + 19 + static_cast<std::ptrdiff_t>(length));
}

// A failed write is recorded with its message and the test goes on with an empty container,
// because a fatal assertion cannot be used in a function that returns a value.
template <class T>
Bytes Write(const T& record) {
    std::string error;
    const std::optional<Bytes> bytes = TrySerialize(record, error);
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or(Bytes());
}

// The parts add up to the total: 19 bytes of header, 16 of description and 5 of content make 40.
// The content therefore starts at offset 35, which the marker check further down relies on.
TEST(EventsRecordsTest, AnEmptyRegistryIsExactlyItsFortyBytes) {
    EXPECT_THAT(Write(PackagesCachingControllerData()),
                ElementsAre(1, 10, 0, 1, 0, 19, 0, 0, 0, 16, 0, 35, 0, 0, 0, 4, 0, 0, 0,  // header
                            1, 2, 1, 210, 2, 2, 210, 2, 2, 3, 1, 205, 2, 205, 3, 205,     // description
                            1, 0, 0, 0, 0));                                              // marker, two empty lists
}

TEST(EventsRecordsTest, EachDocumentDescribesItsClassesOnceInOrder) {
    struct Case {
        const char* name;
        Bytes container;
        uint8_t payloadType;
        std::vector<uint8_t> description;
    };
    // The byte lists are compared element by element, so adding, removing or reordering a class or
    // a field means updating the list here. The split into rows is only for the reader.
    const std::vector<Case> cases{
        {"MasterConfig",
         Write(MasterConfig()),
         1,
         {1, 3, 1, 200, 2, 209, 2, 3,   209, 208,                              // MasterConfig
          2, 5, 1, 3,   2, 209, 4, 3,   209, 5,   4, 209, 201, 5,   209, 6,    // MasterConfigEvent
          3, 6, 1, 205, 2, 205, 3, 205, 4,   208, 5, 205, 6,   211, 205, 205,  // MasterConfigEventMeta
          4, 6, 1, 205, 2, 205, 3, 205, 4,   205, 5, 208, 6,   205,            // MasterConfigEventPackage
          5, 2, 1, 205, 2, 205,                                                // MasterConfigEventAward
          6, 2, 1, 205, 2, 205}},                                              // MasterConfigEventAvatar
        {"CdnResponse",
         Write(CdnResponse{.content = CdnContent()}),
         2,
         {1, 3, 1, 200, 2, 2, 3, 209, 208, 2, 1, 1, 209, 208}},
        {"EventsCoreData", Write(EventsCoreData()), 11, {1, 3, 1, 210, 205, 2, 208, 3, 205}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Stops before the bytes are indexed: after a failed write the container is empty, and
        // Description would read past its end.
        ASSERT_GT(each.container.size(), 19u);
        // Byte 1 tells the documents apart: 1, 2 and 11 here, and 10 for the registry in the test
        // above.
        EXPECT_EQ(each.container[1], each.payloadType);
        EXPECT_THAT(Description(each.container), ElementsAreArray(each.description));
    }
}

TEST(EventsRecordsTest, RecordsReadBackAndAnUnknownFieldIsSkipped) {
    // The avatars are left out, so a list without entries makes the round trip next to the filled
    // ones.
    MasterConfigEvent event;
    event.meta = {.eventType = 107, .eventId = 15, .analyticsId = "spring", .startConditions = {{1, 1700000000}}};
    event.packages = {
        {.packageType = EventPackageType::Levels, .packageId = 4, .sizeBytes = 9, .url = "a/b", .crc = 7}};
    event.awards = {{.awardId = 1131, .value = 1}};
    event.specificConfigData = {1, 2, 3};
    std::string error;
    const auto config = TryDeserialize<MasterConfig>(Write(MasterConfig{.success = true, .content = {event}}), error);
    ASSERT_TRUE(config) << error;
    EXPECT_TRUE(config->success);
    ASSERT_EQ(config->content.size(), 1u);
    // Event equality ignores the order of the lists, but with one entry in each filled list no
    // swap can stay hidden here.
    EXPECT_EQ(config->content[0], event);

    // One entry of a registry is 12 bytes, each list 2 more.
    const Bytes registry = Write(PackagesCachingControllerData{.registry = {{EventPackageType::Banner, 3, 9}}});
    // The 40 bytes already hold the counts of both empty lists, so the entry adds only its own 12
    // and the total is 52.
    EXPECT_EQ(registry.size(), 40u + 12u);

    // A newer writer's field 9 in place of the hash: the reader skips it and keeps the hash at zero.
    Bytes data = Write(EventsCoreData{.prunedTypeIds = {101}, .etag = "tag", .masterConfigHash = 5});
    // The description of this record is 1, 3, 1, 210, 205, 2, 208, 3, 205, so offset 7 holds the
    // number of the third field. If the layout moves, the test stops here instead of overwriting
    // some other byte.
    ASSERT_EQ(data[19 + 7], 3);
    data[19 + 7] = 9;
    const auto read = TryDeserialize<EventsCoreData>(data, error);
    ASSERT_TRUE(read) << error;
    EXPECT_THAT(read->prunedTypeIds, ElementsAre(101u));
    EXPECT_EQ(read->etag, "tag");
    EXPECT_EQ(read->masterConfigHash, 0u);
}

TEST(EventsRecordsTest, TheFacadeRefusesWhatItCannotReadWithItsMessages) {
    EXPECT_THAT(EventsCoreSerializer::kSupportedTypes,
                ElementsAre("MasterConfig", "EventsCoreData", "CdnResponse", "PackagesCachingControllerData"));
    EXPECT_TRUE(EventsCoreSerializer::IsTypeSupported<CdnResponse>());
    EXPECT_FALSE(EventsCoreSerializer::IsTypeSupported<CachedPackageMeta>());

    const Bytes registry = Write(PackagesCachingControllerData());
    std::string error;
    // The container itself is valid, so the refusal comes from the requested type and not from the
    // bytes.
    EXPECT_FALSE(EventsCoreSerializer::TryDeserialize<CachedPackageMeta>(registry, &error));
    EXPECT_EQ(error, "Type 'CachedPackageMeta' is not supported by 'EventsCoreSerializer' facade");

    Bytes version = registry;
    // Byte 0 is the version, written as 1. The number in the message is the one found in the
    // container, here 2, not the one the reader supports.
    version[0] = 2;
    EXPECT_FALSE(TryDeserialize<PackagesCachingControllerData>(version, error));
    EXPECT_EQ(error, "[Serializer] Required version not equal to supported. required 2");

    Bytes marker = registry;
    // Offset 35 is the first byte after the header and the description. The marker is written
    // there as 1, and the message names the found value before the expected one.
    marker[35] = 2;
    EXPECT_FALSE(TryDeserialize<PackagesCachingControllerData>(marker, error));
    EXPECT_EQ(error,
              "PackagesCachingControllerDataGeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 1");
}

// A configuration that comes back with its lists in another order is the same configuration; any changed field is not.
TEST(EventsRecordsTest, EventsCompareTheirListsByIdWhateverTheOrder) {
    // Each list that gets reversed needs at least two entries, or reversing it would change
    // nothing.
    MasterConfigEvent event;
    event.meta = {.eventType = 107, .eventId = 15, .startConditions = {{3, 10}}};
    event.packages = {{.packageType = EventPackageType::Banner, .packageId = 1, .crc = 5},
                      {.packageType = EventPackageType::Levels, .packageId = 2, .crc = 6}};
    event.awards = {{.awardId = 1, .value = 1}, {.awardId = 2, .value = 1}};
    event.avatars = {{.avatarId = 8, .value = 1}, {.avatarId = 9, .value = 2}};

    MasterConfigEvent reordered = event;
    std::ranges::reverse(reordered.packages);
    std::ranges::reverse(reordered.awards);
    std::ranges::reverse(reordered.avatars);
    EXPECT_EQ(reordered, event);

    // The lambdas capture nothing, so they convert to plain function pointers and work only on the
    // event they are given.
    struct Change {
        const char* name;
        void (*apply)(MasterConfigEvent&);
    };
    // The changes apply to the reversed lists: packages[1] is the package with id 1, awards[0] has
    // id 2 and goes from value 1 to 2, and avatars[0] has id 9 and becomes 10. After pop_back the
    // remaining package still has an equal partner, so only the number of packages gives the
    // change away.
    const Change changes[]{
        {"package crc", [](MasterConfigEvent& e) { e.packages[1].crc = 7; }},
        {"package id", [](MasterConfigEvent& e) { e.packages[1].packageId = 3; }},
        {"package gone", [](MasterConfigEvent& e) { e.packages.pop_back(); }},
        {"award value", [](MasterConfigEvent& e) { e.awards[0].value = 2; }},
        {"avatar id", [](MasterConfigEvent& e) { e.avatars[0].avatarId = 10; }},
        {"start condition", [](MasterConfigEvent& e) { e.meta.startConditions[3] = 11; }},
        {"duration", [](MasterConfigEvent& e) { e.meta.durationSec = 1; }},
        {"specific data", [](MasterConfigEvent& e) { e.specificConfigData = {0}; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        MasterConfigEvent changed = reordered;
        change.apply(changed);
        EXPECT_NE(changed, event);
        // Both directions matter: a comparison that only looks up the left entries on the right
        // would miss an extra entry on the right.
        EXPECT_NE(event, changed);
    }
}

TEST(EventsRecordsTest, TheLookUpsTakeAMissingListOrRecordAsNone) {
    const std::vector<MasterConfigEventPackage> packages{
        {.packageType = EventPackageType::Banner, .packageId = 1},
        {.packageType = EventPackageType::Levels, .packageId = 2},
        {.packageType = EventPackageType::Levels, .packageId = 3},
    };
    // Two packages are of type Levels and the first in list order is returned. The result points
    // into the caller's list, so it is valid only as long as that list is.
    EXPECT_EQ(MasterConfigEventPackageExt::GetPackage(&packages, EventPackageType::Levels), &packages[1]);
    EXPECT_EQ(MasterConfigEventPackageExt::GetPackage(&packages, EventPackageType::Resources), nullptr);
    EXPECT_EQ(MasterConfigEventPackageExt::GetPackage(nullptr, EventPackageType::Banner), nullptr);
    // The event holds its own copy of the list, so the expected address lies inside the event and
    // not in packages.
    const MasterConfigEvent event{.packages = packages};
    EXPECT_EQ(event.FindPackage(EventPackageType::Levels), &event.packages[1]);

    // Type and id stay the same here, which shows that they alone do not make two packages equal.
    MasterConfigEventPackage otherUrl = packages[0];
    otherUrl.url = "b";
    struct Case {
        const MasterConfigEventPackage* first;
        const MasterConfigEventPackage* second;
        bool equal;
    };
    const Case cases[]{
        {nullptr, nullptr, true},           {&packages[0], nullptr, false},   {nullptr, &packages[0], false},
        {&packages[0], &packages[0], true}, {&packages[0], &otherUrl, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(MasterConfigEventPackageExt::IsEquals(each.first, each.second), each.equal);
    }
    EXPECT_TRUE(MasterConfigEventExt::IsEquals(nullptr, nullptr));
    EXPECT_FALSE(MasterConfigEventExt::IsEquals(&event, nullptr));
    EXPECT_FALSE(MasterConfigEventMetaExt::IsEquals(nullptr, &event.meta));
}

// A received configuration counts as unchanged when it holds the same events by id; an empty one equals a missing one.
TEST(EventsRecordsTest, ConfigurationsMatchTheirEventsByIdAndCopiesShareNothing) {
    MasterConfigEvent first{.meta = {.eventId = 1, .startConditions = {{3, 10}}}, .awards = {{.awardId = 4}}};
    const MasterConfigEvent second{.meta = {.eventId = 2}, .specificConfigData = {7}};
    const MasterConfig config{.success = true, .content = {first, second}};
    // The error text is there on purpose: config has none and the two must still be equal, so
    // errors take no part in the comparison.
    const MasterConfig reordered{.content = {second, first}, .errors = {"ignored"}};
    MasterConfig changed = reordered;
    // In this order the event with id 1 stands at index 1. Its id still finds its partner, and the
    // duration makes the difference.
    changed.content[1].meta.durationSec = 5;
    const MasterConfig shorter{.content = {first}};
    // The number of events is the same as in config, so the counts agree and only the ids, 3
    // against 2, tell them apart.
    const MasterConfig otherId{.content = {first, MasterConfigEvent{.meta = {.eventId = 3}}}};
    const MasterConfig empty;
    struct Case {
        const char* name;
        const MasterConfig* a;
        const MasterConfig* b;
        bool equal;
    };
    const Case cases[]{
        {"same events in another order", &config, &reordered, true},
        {"one event changed", &config, &changed, false},
        {"fewer events", &config, &shorter, false},
        {"an event of another id", &config, &otherId, false},
        {"against a missing one", &config, nullptr, false},
        {"two empty ones", &empty, &empty, true},
        {"empty against missing", &empty, nullptr, true},
        {"missing against empty", nullptr, &empty, true},
        {"missing against content", nullptr, &config, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(MasterConfigExt::IsEquals(each.a, each.b), each.equal);
    }

    const std::vector<uint8_t> none;
    // For byte arrays too, missing equals empty, but missing does not equal an array that holds a
    // 7.
    EXPECT_TRUE(MasterConfigEventExt::ByteArrayCompare(nullptr, &none));
    EXPECT_FALSE(MasterConfigEventExt::ByteArrayCompare(nullptr, &second.specificConfigData));
    EXPECT_TRUE(MasterConfigEventAwardExt::IsEquals(&first.awards[0], &first.awards[0]));
    const MasterConfigEventAvatar avatar;
    // A single record has no such rule: a missing avatar differs from one with default values.
    EXPECT_FALSE(MasterConfigEventAvatarExt::IsEquals(nullptr, &avatar));

    // Copying null gives an empty optional, not an event with default values.
    EXPECT_FALSE(MasterConfigEventExt::CreateCopy(nullptr));
    std::optional<MasterConfigEvent> copy = MasterConfigEventExt::CreateCopy(&first);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(MasterConfigEventExt::IsEquals(&*copy, &first));
    // One write goes into the map and one into a list, the nested storage that a shallow copy
    // would share. The original must keep its 10 and 0.
    copy->meta.startConditions[3] = 11;
    copy->awards[0].value = 9;
    EXPECT_EQ(first.meta.startConditions.at(3), 10u);
    EXPECT_EQ(first.awards[0].value, 0u);
}

}  // namespace
}  // namespace veltrix::events
