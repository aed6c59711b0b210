/*
 * Feeds lists of event configurations to the common processor and checks which ones become live
 * instances. A test processor supplies the hooks: a table decides which events count as finished,
 * and a log records the hook calls in order. Each delivery passes through the validity, finished
 * and restore hooks before an instance is created or an existing one updated. The tests then check
 * lookup, removal, and the notifications sent to subscribers.
 */
#include <gmock/gmock.h>

#include "liveops/events/CommonEventsProcessorBase.h"

namespace veltrix::events {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two counters tell a new instance from a reused one: creation should call Initialize once,
// and later deliveries should only raise updates.
struct TestEvent final : ICommonEventInstance {
    explicit TestEvent(uint32_t id) : id(id) {}
    uint32_t EventId() const override { return id; }
    bool IsLevelsValid() const override { return true; }
    bool IsCanShowBanner() const override { return true; }
    bool IsCanShowFullUi() const override { return true; }
    void Initialize() override { ++initialized; }
    void UpdateConfig(const MasterConfigEvent&) override { ++updates; }

    uint32_t id;
    int initialized = 0;
    int updates = 0;
};

/// Finished and removed as a table says, logging each hook.
class TestProcessor final : public CommonEventsProcessorBase<TestEvent> {
public:
    TestProcessor() : CommonEventsProcessorBase(101) {}

    // An id missing from the table is not finished.
    std::map<uint32_t, std::pair<bool, bool>> finished;  // id to (by remove, fully)
    bool withInfos = true;
    std::vector<std::string> log;

protected:
    std::optional<EventPlayInfo> GetEventInfo(const TestEvent& event) const override {
        // No value here drops the event from GetEventsInfos without making the whole answer empty
        // of a value.
        if (!withInfos) return std::nullopt;
        return EventPlayInfo{.eventTypeId = EventTypeId(), .eventId = event.id};
    }
    // Logged when a null list is delivered. The overload that takes the presented configurations
    // is logged for a real list, before its entries are handled.
    void MarkEventsFinishedAsRemoved() override { log.push_back("all removed"); }
    bool IsConfigValid(const MasterConfigEvent& config) const override { return config.meta.durationSec > 0; }
    void WorkWithInvalidConfig(const MasterConfigEvent& config) override {
        log.push_back("invalid " + std::to_string(config.meta.eventId));
    }
    void MarkEventsFinishedAsRemoved(const std::vector<MasterConfigEvent>& presented) override {
        log.push_back("presented " + std::to_string(presented.size()));
    }
    // The two output flags are written only when the event is in the table. On a false result they
    // keep whatever the caller put in them.
    bool IsEventFinished(const MasterConfigEvent& config, bool& byRemove, bool& fully) const override {
        const auto found = finished.find(config.meta.eventId);
        if (found == finished.end()) return false;
        std::tie(byRemove, fully) = found->second;
        return true;
    }
    void RestoreRemovedEvent(const MasterConfigEvent& config) override {
        log.push_back("restored " + std::to_string(config.meta.eventId));
    }
    Instance CreateEventInstance(const MasterConfigEvent& config) override {
        return std::make_shared<TestEvent>(config.meta.eventId);
    }
    void MoveEventToFullyFinished(TestEvent& event) override {
        log.push_back("fully finished " + std::to_string(event.id));
    }
};

// A duration of 0 makes a configuration that IsConfigValid rejects.
MasterConfigEvent Config(uint32_t id, uint32_t duration = 60) {
    return {.meta = {.eventType = 101, .eventId = id, .durationSec = duration}};
}

std::vector<uint32_t> Ids(const TestProcessor& processor) {
    std::vector<uint32_t> ids;
    for (const auto& event : processor.Events()) ids.push_back(event->id);
    return ids;
}

TEST(CommonEventsProcessorTest, DeliveriesCreateUpdateRestoreAndSkipAsTheHooksSay) {
    TestProcessor processor;
    int modified = 0;
    Object owner;
    processor.OnEventCollectionModified.Subscribe(&owner, [&] { ++modified; });
    EXPECT_FALSE(processor.GetEventsInfos().has_value());

    // Event 3 is finished fully but not by removal, so it is skipped. Event 4 was finished by
    // removal and comes back through RestoreRemovedEvent. Event 5 is finished but not fully and
    // still gets an instance.
    processor.finished = {{3, {false, true}}, {4, {true, true}}, {5, {false, false}}};
    const std::vector<MasterConfigEvent> configs = {Config(1), Config(2, 0), Config(3),
                                                    Config(4), Config(5),    Config(0)};
    processor.SetEvents(&configs);
    EXPECT_THAT(processor.log, ElementsAre("presented 6", "invalid 2", "restored 4"));
    EXPECT_THAT(Ids(processor), ElementsAre(1, 4, 5, 0));
    // One notification for each instance created: 1, 4, 5 and 0.
    EXPECT_EQ(modified, 4);

    // Again: the same instances take the configuration; id 0 is matched to nothing by `FindEvent`, and not doubled.
    processor.SetEvents(&configs);
    EXPECT_THAT(Ids(processor), ElementsAre(1, 4, 5, 0));
    EXPECT_EQ(processor.GetEvent(1)->updates, 1);
    EXPECT_EQ(processor.GetEvent(1)->initialized, 1);
    EXPECT_EQ(processor.FindEvent(0u), nullptr);
    EXPECT_EQ(processor.FindEvent(&configs[0]), processor.GetEvent(1));

    processor.log.clear();
    // A null list reaches the removal hook but leaves the live instances alone, unlike a list that
    // names events.
    processor.SetEvents(nullptr);
    EXPECT_THAT(processor.log, ElementsAre("all removed"));
    EXPECT_THAT(Ids(processor), ElementsAre(1, 4, 5, 0));

    // Index 1 is event 4 in the order 1, 4, 5, 0.
    processor.MoveToFullyFinished(processor.Events()[1]);
    EXPECT_EQ(processor.log.back(), "fully finished 4");
    EXPECT_THAT(Ids(processor), ElementsAre(1, 5, 0));
    EXPECT_EQ(processor.GetEvent(4), nullptr);
    // Only the removal adds to the earlier 4, so neither the repeated delivery nor the null one
    // raised the event.
    EXPECT_EQ(modified, 5);
    EXPECT_TRUE(processor.IsLevelsValidated(1));
    EXPECT_FALSE(processor.IsLevelsValidated(4));

    EXPECT_EQ(processor.GetEventsInfos()->size(), 3u);
    // With no infos to give, the result is an empty list, not the missing value seen before the
    // first delivery.
    processor.withInfos = false;
    EXPECT_THAT(*processor.GetEventsInfos(), IsEmpty());
}

TEST(CommonEventsProcessorTest, TheTypesEventsCarryItsIdAndOnlyReachSubscribers) {
    TestProcessor processor;
    // Nobody is subscribed yet, so this call must pass quietly and must not be replayed to the
    // later subscriber. The single entry below also shows that InvokeFinished does not reach
    // EventLaunched.
    processor.InvokeLaunched(7, 2);
    Object owner;
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> launched;
    processor.EventLaunched.Subscribe(
        &owner, [&](uint32_t type, uint32_t id, uint32_t segment) { launched.emplace_back(type, id, segment); });
    processor.InvokeLaunched(7, 2);
    processor.InvokeFinished(7, 2);
    EXPECT_THAT(launched, ElementsAre(std::make_tuple(101u, 7u, 2u)));
}

}  // namespace
}  // namespace veltrix::events
