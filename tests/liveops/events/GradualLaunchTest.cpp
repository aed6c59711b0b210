/*
 * Tests how event types receive sets of launch conditions one after another, driven by counters
 * set by hand. Start creates a service on the fixture's storage and Get asks it for the controller
 * of one type and event. When the banner counter reaches its target, the type claims a set, whose
 * unlock conditions then open the event. The claimed sets and finished types are saved, Stored
 * loads them, and another Start stands for a restart. Counters and records prepared before Start
 * are what the service finds; later changes through FakeCounters::Set reach it as raised events.
 */
#include <gmock/gmock.h>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "engine/base/Clock.h"
#include "liveops/events/gradual/GradualConditions.h"
#include "storage/Serializer.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::events {
namespace {

using testing::ElementsAre;
using testing::Field;

/// Counters set by hand; each change is reported as the game would.
struct FakeCounters final : IAdapterGradual {
    // A counter that was never set reads as 0, so a test fills in only the ones it uses.
    uint32_t GetConditionCount(uint32_t id) const override {
        const auto found = counts.find(id);
        return found == counts.end() ? 0 : found->second;
    }
    // The count is stored before the event is raised, so a handler that asks for it gets the new
    // value. Writing to counts directly raises nothing, which suits values reached before the
    // service exists.
    void Set(uint32_t id, uint32_t count) {
        counts[id] = count;
        ConditionCountChanged.Raise(id, count);
    }

    std::map<uint32_t, uint32_t> counts;
};

// kBanner is the counter watched by the banner condition of every set built here. kPrep and kMap
// are event types, passed as the sub argument of Get.
constexpr uint32_t kBanner = 1;
constexpr uint32_t kPrep = 101;
constexpr uint32_t kMap = 108;

// The banner condition comes last in the record, although its target is the first argument here.
// The default count of 0 asks for one unlock condition, the same as 1.
GradualConditionsEventCondition Set(uint32_t bannerAt, std::vector<GradualConditionsCondition> unlock,
                                    uint32_t count = 0) {
    return {std::move(unlock), count, {kBanner, bannerAt}};
}

class GradualLaunchTest : public test::StorageFixture {
protected:
    /// A new service on the same file, as after a restart.
    std::unique_ptr<GradualConditionsController> Start(std::vector<GradualConditionsEventCondition> config,
                                                       bool isEnabled = true) {
        GradualConditionsSettings settings;
        // An empty list leaves the asset at its default, which stands for having no configuration.
        // That is a different case from a serialized configuration without sets, which a later
        // test builds itself.
        if (!config.empty())
            settings.defaultConfigAsset = *storage::SerializeContainerSafe(GradualConditionsMasterConfig{config});
        return GradualConditionsController::Create(Storage(), settings, counters, isEnabled);
    }

    // A refusal is recorded as a failure and gives null. Asking again for the same pair gives the
    // same pointer, but after another Start the controllers have to be fetched again.
    static IGradualPersonalController* Get(GradualConditionsController& service, uint32_t sub, uint32_t event) {
        IGradualPersonalController* personal = nullptr;
        EXPECT_TRUE(service.TryGetGradualPersonalController(sub, event, personal));
        return personal;
    }

    // Loads the record through a wrapper of its own, so a test sees what was saved and not the
    // state of a running service. The result is a copy that later changes do not touch.
    static GradualConditionsCommonDataModel Stored() {
        return GradualConditionsSaveDataWrapper::Create(Storage())->Data();
    }

    // Both are fixture members and so outlive the service, which the tests keep in a local
    // variable.
    FakeCounters counters;
    Object owner;
};

TEST_F(GradualLaunchTest, TheFirstTypeToReachItsBannerClaimsTheSetAndTheSecondMovesOnAtOnce) {
    // Sets 0 and 1 share the banner target 3, while set 2 waits for 10. A single raise to 3 lets
    // prep claim set 0 and map, finding it taken, claim set 1, so the saved index becomes 2.
    auto service = Start({Set(3, {{2, 1}}), Set(3, {{3, 2}}), Set(10, {{4, 1}})});
    ASSERT_TRUE(service->IsControllerActive());
    IGradualPersonalController* prep = Get(*service, kPrep, 5);
    IGradualPersonalController* map = Get(*service, kMap, 9);
    EXPECT_EQ(Get(*service, kPrep, 5), prep);
    int bannerRaises = 0;
    int unlockRaises = 0;
    prep->BannerShowConditionReached.Subscribe(&owner, [&] { ++bannerRaises; });
    map->BannerShowConditionReached.Subscribe(&owner, [&] { ++bannerRaises; });
    map->EventUnlockConditionsReached.Subscribe(&owner, [&] { ++unlockRaises; });
    EXPECT_FALSE(prep->IsBannerShowConditionReached());

    counters.Set(kBanner, 3);
    EXPECT_EQ(bannerRaises, 2);
    EXPECT_TRUE(map->IsBannerShowConditionReached());
    // The numbers are counter id, count so far and target. Counter 2 belongs to set 0 and counter
    // 3 to set 1, which shows who holds which set.
    EXPECT_THAT(prep->GetCurrentConditions(), ElementsAre(GradualConditionsProgress{2, 0, 1}));
    EXPECT_THAT(map->GetCurrentConditions(), ElementsAre(GradualConditionsProgress{3, 0, 2}));
    GradualConditionsCommonDataModel stored = Stored();
    EXPECT_EQ(stored.currentConditionsIndex, 2u);
    EXPECT_THAT(stored.inProgress, ElementsAre(Field(&GradualConditionsSubItem::conditionsIndex, 0u),
                                               Field(&GradualConditionsSubItem::conditionsIndex, 1u)));

    // The counter past its target reads as the target; the type goes to the done list.
    counters.Set(3, 7);
    EXPECT_THAT(map->GetCurrentConditions(), ElementsAre(GradualConditionsProgress{3, 2, 2}));
    EXPECT_TRUE(map->IsEventUnlockConditionsReached());
    EXPECT_FALSE(prep->IsEventUnlockConditionsReached());
    // The event is already open, so a further count must not raise the unlock a second time.
    counters.Set(3, 8);
    EXPECT_EQ(unlockRaises, 1);
    EXPECT_THAT(Stored().done, ElementsAre(kMap));

    // After a restart the held sets and the unlock stay, and a later event of a done type starts open.
    service = Start({Set(3, {{2, 1}}), Set(3, {{3, 2}}), Set(10, {{4, 1}})});
    // Only event 9 of this type was requested before the restart, so event 10 gets its open state
    // from the done list.
    IGradualPersonalController* later = Get(*service, kMap, 10);
    EXPECT_TRUE(later->IsBannerShowConditionReached());
    EXPECT_TRUE(later->IsEventUnlockConditionsReached());
    prep = Get(*service, kPrep, 5);
    EXPECT_TRUE(prep->IsBannerShowConditionReached());
    // Counter 2 shows that prep still holds set 0; the set at the saved index 2 would show counter
    // 4.
    EXPECT_THAT(prep->GetCurrentConditions(), ElementsAre(GradualConditionsProgress{2, 0, 1}));
}

TEST_F(GradualLaunchTest, CountZeroOrOneNeedsOneUnlockConditionAndAReachedSetUnlocksWithTheBanner) {
    struct Case {
        uint32_t count;
        uint32_t preReached;
        bool unlockedWithBanner;
    };
    const std::vector<Case> cases = {{0, 0, false}, {1, 0, false}, {2, 1, false}, {1, 1, true}, {2, 2, true}};
    // The storage is kept between the cases, so each case uses a new type; a repeated one would be
    // on the done list and start open. After the first case the saved index is past the single
    // set, and that last set is given again.
    uint32_t sub = 200;
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "count " << each.count << ", reached " << each.preReached);
        counters.counts.clear();
        // Fills counter 10, or 10 and 11, without raising anything, since these counts are meant
        // to exist before the banner is reached.
        for (uint32_t id = 0; id < each.preReached; ++id) counters.counts[10 + id] = 1;
        auto service = Start({Set(2, {{10, 1}, {11, 1}}, each.count)});
        IGradualPersonalController* personal = Get(*service, ++sub, 1);
        int unlockRaises = 0;
        personal->EventUnlockConditionsReached.Subscribe(&owner, [&] { ++unlockRaises; });
        // The handler is already subscribed, so an unlock that comes together with the banner is
        // counted too.
        counters.Set(kBanner, 2);
        EXPECT_TRUE(personal->IsBannerShowConditionReached());
        EXPECT_EQ(personal->IsEventUnlockConditionsReached(), each.unlockedWithBanner);
        counters.Set(10, 1);
        // With count 2 and one condition reached beforehand, counter 10 is already at 1 and
        // setting it again brings nothing new. The event stays locked until counter 11 follows.
        EXPECT_EQ(personal->IsEventUnlockConditionsReached(), each.count < 2 || each.preReached >= 2);
        counters.Set(11, 1);
        EXPECT_TRUE(personal->IsEventUnlockConditionsReached());
        EXPECT_EQ(unlockRaises, 1);
    }
}

TEST_F(GradualLaunchTest, ABannerReachedBeforeTheControllerIsMadeClaimsItsSetAtOnce) {
    // No change is raised in this test, so the claim has to happen while the controller is being
    // made.
    counters.counts[kBanner] = 4;
    auto service = Start({Set(3, {{2, 1}}), Set(3, {{3, 1}})});
    EXPECT_TRUE(Get(*service, kPrep, 1)->IsBannerShowConditionReached());
    EXPECT_EQ(Stored().currentConditionsIndex, 1u);
    // Every set handed out: the next types share the last one.
    EXPECT_THAT(Get(*service, kMap, 1)->GetCurrentConditions(), ElementsAre(GradualConditionsProgress{3, 0, 1}));
    EXPECT_THAT(Get(*service, 107, 1)->GetCurrentConditions(), ElementsAre(GradualConditionsProgress{3, 0, 1}));
    // The index stops at 2, the number of sets: type 107 received the last set without moving it
    // on.
    EXPECT_EQ(Stored().currentConditionsIndex, 2u);
}

TEST_F(GradualLaunchTest, AnIndexPastTheEndGivesTheLastSet) {
    auto data = GradualConditionsSaveDataWrapper::Create(Storage());
    data->Data().currentConditionsIndex = 5;
    // The record must be in storage before Start, where the new service finds it. Index 5 with
    // three sets then gives set 2, the one that watches counter 4.
    data->Write();
    auto service = Start({Set(3, {{2, 1}}), Set(3, {{3, 1}}), Set(3, {{4, 1}})});
    EXPECT_THAT(Get(*service, kPrep, 1)->GetCurrentConditions(), ElementsAre(GradualConditionsProgress{4, 0, 1}));
}

TEST_F(GradualLaunchTest, EntriesOlderThanThreeMonthsArePurgedAndOnlyDoneTypesLeaveWithThem) {
    // February has no day 31, which makes this date a useful edge: the limit has to fall between
    // 27 February and 1 March. A limit that rolled over to 3 March would purge the recent entry as
    // well.
    Clock::SetManual(DateTime::From(2025, 5, 31, 12));
    const int64_t old = core::ToFileTimeUtc(DateTime::From(2025, 2, 27, 12));  // three months and a day
    const int64_t recent = core::ToFileTimeUtc(DateTime::From(2025, 3, 1, 12));
    auto data = GradualConditionsSaveDataWrapper::Create(Storage());
    // kPrep has an old and a recent event and keeps the recent one. kMap is done and loses its
    // only event, so its whole entry goes. Type 107 also loses its only event but is not done, so
    // its entry stays and still remembers set 2.
    data->Data() = {
        {kMap}, {{kPrep, 0, {{1, old, {}}, {2, recent, {}}}}, {kMap, 1, {{1, old, {}}}}, {107, 2, {{3, old, {}}}}}, 3};
    data->Write();
    const GradualConditionsCommonDataModel read = Stored();
    ASSERT_EQ(read.inProgress.size(), 2u);
    EXPECT_EQ(read.inProgress[0].subId, kPrep);
    EXPECT_THAT(read.inProgress[0].events, ElementsAre(Field(&GradualConditionsEventItem::eventId, 2u)));
    EXPECT_EQ(read.inProgress[1].subId, 107u);
    EXPECT_EQ(read.inProgress[1].conditionsIndex, 2u);
    EXPECT_TRUE(read.inProgress[1].events.empty());
    // The manual time is set on Clock itself and not on the fixture, so it is switched back for
    // the tests that follow.
    Clock::UseSystem();
}

TEST_F(GradualLaunchTest, WithoutAnEnabledValidConfigurationNoEventGetsAController) {
    // The configuration is valid here; being switched off is enough to keep the controller
    // inactive.
    EXPECT_FALSE(Start({Set(3, {{2, 1}})}, false)->IsControllerActive());
    EXPECT_FALSE(Start({})->IsControllerActive());
    // Three bytes are too short for a container, yet Create still returns a service. The refusal
    // comes when a controller is requested, and the pointer stays null.
    GradualConditionsSettings broken{{1, 2, 3}};
    auto service = GradualConditionsController::Create(Storage(), broken, counters, true);
    IGradualPersonalController* personal = nullptr;
    EXPECT_FALSE(service->TryGetGradualPersonalController(kPrep, 1, personal));
    EXPECT_EQ(personal, nullptr);
    // A configuration without sets is valid but hands none out.
    auto empty = GradualConditionsController::Create(
        Storage(), {*storage::SerializeContainerSafe(GradualConditionsMasterConfig{})}, counters, true);
    EXPECT_FALSE(empty->TryGetGradualPersonalController(kPrep, 1, personal));
    std::string error;
    EXPECT_FALSE(GradualConditionsSettings{}.IsValid(error));
    EXPECT_EQ(error, "Default config is null or empty");
}

TEST_F(GradualLaunchTest, TheRecordDescribesItsClassesInOrderAndRefusesAnotherMarker) {
    using Serializer = GradualConditionsSerializer;
    std::string error;
    const GradualConditionsCommonDataModel record{{kMap}, {{kPrep, 1, {{7, 42, Set(3, {{2, 1}}, 2)}}}}, 2};
    const std::optional<Bytes> bytes = Serializer::TrySerialize(record, &error);
    ASSERT_TRUE(bytes) << error;
    const Bytes& container = *bytes;
    EXPECT_EQ(container[1], 2);
    const size_t length = container[9] | (container[10] << 8);
    const Bytes description(container.begin() + 19, container.begin() + 19 + static_cast<std::ptrdiff_t>(length));
    // The rows follow the nesting from the record down to a single condition, not the numbers they
    // start with, which run 3, 4, 5, 2, 8.
    EXPECT_THAT(description, testing::ElementsAreArray<uint8_t>({
                                 3, 3, 1, 210, 205, 2,   210, 4,   3, 205,  // GradualConditionsCommonDataModel
                                 4, 3, 1, 205, 2,   205, 3,   210, 5,       // GradualConditionsSubItem
                                 5, 3, 1, 205, 2,   206, 3,   2,            // GradualConditionsEventItem
                                 2, 3, 1, 209, 8,   2,   205, 3,   8,       // GradualConditionsEventCondition
                                 8, 2, 1, 205, 2,   205,                    // GradualConditionsCondition
                             }));

    const auto read = Serializer::TryDeserialize<GradualConditionsCommonDataModel>(container, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_THAT(read->done, ElementsAre(kMap));
    ASSERT_EQ(read->inProgress.size(), 1u);
    ASSERT_EQ(read->inProgress[0].events.size(), 1u);
    EXPECT_EQ(read->inProgress[0].events[0].creationDate, 42);
    EXPECT_EQ(read->inProgress[0].events[0].conditions, Set(3, {{2, 1}}, 2));
    EXPECT_EQ(read->currentConditionsIndex, 2u);

    Bytes marker = container;
    // The marker is the first byte after the description. The description is 42 bytes long, so the
    // marker sits at 19 + 42 = 61, where the record is written with a 3.
    marker[19 + length] = 4;
    EXPECT_FALSE(Serializer::TryDeserialize<GradualConditionsCommonDataModel>(marker, &error));
    EXPECT_EQ(error,
              "GradualConditionsCommonDataModelGeneratedContainer. DeserializeContent. wrong marker. has: 4, "
              "wait: 3");
    // The container is the unchanged one and does hold a sub item, but the facade reads only whole
    // records of its supported types.
    EXPECT_FALSE(Serializer::TryDeserialize<GradualConditionsSubItem>(container, &error));
    EXPECT_EQ(error, "Type 'GradualConditionsSubItem' is not supported by 'GradualConditionsSerializer' facade");
}

TEST_F(GradualLaunchTest, TheLogFormsNameEveryNumber) {
    const GradualConditionsMasterConfig config{{Set(3, {{2, 1}, {4, 5}}, 2)}};
    // The separators after the last condition and the last set are part of the expected text. The
    // two literals join into one string, so the second condition ends in value: 5.
    EXPECT_EQ(config.ToString(),
              "{EventsConfig:[{BannerCond:'id: 1, value: 3', Count:'2', Conditions:['id: 2, value: 1', 'id: 4, value: "
              "5', ]} ,]}");
}

}  // namespace
}  // namespace veltrix::events
