/*
 * Checks how event progress is stored, how modifiers change an amount, and how claimed rewards are
 * handed over and reported. The storage tests write through one data object and read through
 * another, so values have to travel through the file. Unreadable content must produce a failure
 * report and a copy set aside. The modifier tests go from the bare arithmetic to the controller
 * that gathers sources, then to currency income that uses both. Small fakes stand in for the
 * sources and for the game that receives rewards.
 */
#include <gmock/gmock.h>

#include "core/files/File.h"
#include "core/files/Path.h"
#include "liveops/events/modifiers/ModifierController.h"
#include "liveops/events/packages/PathFilesUtils.h"
#include "liveops/events/rewards/EventsRewardClaim.h"
#include "liveops/events/storage/CommonEventDataProviderBase.h"
#include "liveops/events/types/EventCurrencyIncome.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::events {
namespace {

using testing::ElementsAre;

/// A number stored as its decimal text; anything else does not decode.
class CounterData final : public CommonEventDataProviderBase<int> {
public:
    using CommonEventDataProviderBase::CommonEventDataProviderBase;

private:
    // TryDeserialize accepts digits alone, so -1 can never come from a file and always means fresh
    // data.
    int CreateNewData() override { return -1; }
    // Expects at least one byte: an empty text passes the digit check, and std::stoi throws on it.
    bool TryDeserialize(ByteView bytes, int& data, std::string& error) override {
        const std::string text(bytes.begin(), bytes.end());
        if (text.find_first_not_of("0123456789") != std::string::npos) {
            error = "not a number";
            return false;
        }
        data = std::stoi(text);
        return true;
    }
    Bytes Serialize(const int& data) override {
        const std::string text = std::to_string(data);
        return {text.begin(), text.end()};
    }
};

class EventDataTest : public test::PlatformFixture {
protected:
    // The provider needs its module directory before FullPath, Write or any CounterData uses it.
    EventDataTest() { _files.Initialize("com.tolvane.events.test"); }

    std::string FullPath(const std::string& name) const {
        return core::Path::Combine(PathFilesUtils::GetRootDirectorySyncable(_files.ModuleDirectory()), name);
    }
    // Puts raw bytes where CounterData will look, going around Serialize so that a test can plant
    // content it would not write. A failed assertion here ends this helper, not the calling test.
    void Write(const std::string& text) {
        std::string error;
        ASSERT_TRUE(_files.TrySaveFileSyncable("progress", Bytes(text.begin(), text.end()), error)) << error;
    }

    CommonEventBinaryFilesProvider _files;
};

TEST_F(EventDataTest, ProgressSurvivesASaveAndAMissingFileGivesFreshData) {
    CounterData data(_files);
    data.Initialize("progress_data", "progress");
    data.Read();
    EXPECT_EQ(data.Data, -1);
    data.Data = 42;
    data.Save();

    // A second object has no memory of the 42, so reading it back proves that Save reached the
    // file.
    CounterData again(_files);
    again.Initialize("progress_data", "progress");
    again.Read();
    EXPECT_EQ(again.Data, 42);
    // No temporary file may remain after a save, and the first read of a missing file must not
    // count as a failure.
    EXPECT_FALSE(core::File::Exists(FullPath("progress") + ".tmp"));
    EXPECT_TRUE(HandledFailures().empty());
}

TEST_F(EventDataTest, AnUnreadableFileIsReportedAndKeptAside) {
    struct Case {
        std::string content, message, reason;
    };
    // Empty content and undecodable content fail at different stages, hence the two reasons. The
    // second message carries the text that TryDeserialize put in error.
    for (const Case& each : {Case{"", "data bytes are empty", "read_exception"},
                             Case{"x1", "deserialize error: not a number", "parse_error"}}) {
        SCOPED_TRACE(each.message);
        // Drops the reports of the previous round, so that exactly one failure belongs to this
        // case.
        ClearEvents();
        Write(each.content);
        CounterData data(_files);
        data.Initialize("progress_data", "progress");
        data.Read();
        EXPECT_EQ(data.Data, -1);
        const auto failures = HandledFailures();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].Param("module"), "events.core");
        EXPECT_EQ(failures[0].Param("source"), "progress");
        EXPECT_EQ(failures[0].Param("object"), "progress_data");
        EXPECT_EQ(failures[0].Param("reason"), each.reason);
        EXPECT_EQ(failures[0].Param("message"), each.message);
        // Both rounds share one directory, so in the second round the new content must replace the
        // copy set aside by the first.
        EXPECT_EQ(core::File::ReadAllText(FullPath("progress.unreadable")), each.content);

        // The fresh data takes the file's place; what was there stays aside.
        data.Save();
        EXPECT_EQ(core::File::ReadAllText(FullPath("progress")), "-1");
        EXPECT_EQ(core::File::ReadAllText(FullPath("progress.unreadable")), each.content);
    }
}

// Each step works on the result of the one before it, and its recorded amount is the gain of that
// step. From 10, doubling gains 10 and adding 5 gains 5, giving 25. In the other order the gains
// are 5 and 15, giving 30.
TEST_F(EventDataTest, ModifiersApplyInOrderAndRecordEachGain) {
    const core::QuilId a(5, 1), b(5, 2);
    const auto gains = [](const ModifierApplyResult& result) {
        std::vector<uint32_t> amounts;
        for (const auto& step : result.modifierDataList) amounts.push_back(step.amount);
        return amounts;
    };
    ModifierApplyResult result =
        ModifiersApplier::ApplyModifiers(10, {{a, ModifierType::Multiplication, 2}, {b, ModifierType::Addition, 5}});
    EXPECT_EQ(result.resultAmount, 25u);
    EXPECT_THAT(gains(result), ElementsAre(10u, 5u));
    EXPECT_EQ(result.modifierDataList[1].id, b);

    result =
        ModifiersApplier::ApplyModifiers(10, {{a, ModifierType::Addition, 5}, {b, ModifierType::Multiplication, 2}});
    EXPECT_EQ(result.resultAmount, 30u);
    EXPECT_THAT(gains(result), ElementsAre(5u, 15u));

    result =
        ModifiersApplier::ApplyModifiers(7, {{a, ModifierType::Multiplication, 1}, {b, ModifierType::Addition, 0}});
    EXPECT_EQ(result.startAmount, 7u);
    // Multiplying by 1 and adding 0 gain nothing, yet each still leaves its step in the list.
    EXPECT_THAT(gains(result), ElementsAre(0u, 0u));
    EXPECT_TRUE(ModifiersApplier::ApplyModifiers(7, {}).modifierDataList.empty());
    // A type this build does not know leaves the amount but still records its step.
    result = ModifiersApplier::ApplyModifiers(7, {{a, static_cast<ModifierType>(7), 3}});
    EXPECT_EQ(result.resultAmount, 7u);
    EXPECT_THAT(gains(result), ElementsAre(0u));

    // Whole unsigned arithmetic: past the top it wraps, with no cap.
    result = ModifiersApplier::ApplyModifiers(
        4'000'000'000u, {{a, ModifierType::Addition, 500'000'000u}, {b, ModifierType::Multiplication, 2}});
    // 4,000,000,000 + 500,000,000 passes 2^32 and becomes 205,032,704, and doubling gives
    // 410,065,408. The gains are unsigned differences too, so the first still comes out as
    // 500,000,000 although the amount went down.
    EXPECT_EQ(result.resultAmount, 410'065'408u);
    EXPECT_THAT(gains(result), ElementsAre(500'000'000u, 205'032'704u));

    // With no sources, lookups give empty lists.
    ModifierController controller({}, {}, {});
    EXPECT_TRUE(controller.GetModifiers(a).empty());
    EXPECT_TRUE(controller.GetAllModifierBadges().empty());
}

/// A source of modifiers and badges that answers what it was given.
struct FixedModifiers final : IModifierProvider, IModifierUiProvider {
    // The module decides for the whole list: a matching id gets every modifier in order, another
    // id gets none.
    std::vector<ModifierData> GetModifiers(const core::QuilId& moduleId) const override {
        std::vector<ModifierData> own;
        for (const ModifierData& modifier : modifiers) {
            if (moduleId == module) own.push_back(modifier);
        }
        return own;
    }
    std::vector<ModifierBadgeDataPair> GetAllModifierBadges() const override { return badges; }

    core::QuilId module;
    std::vector<ModifierData> modifiers;
    std::vector<ModifierBadgeDataPair> badges;
};

TEST_F(EventDataTest, TheModifierControllerGathersItsSourcesInOrderAndPassesOnTheirBadgeUpdates) {
    const core::QuilId event(101, 7);
    auto first = std::make_shared<FixedModifiers>();
    first->module = event;
    first->modifiers = {{{9, 1}, ModifierType::Multiplication, 2}};
    first->badges = {{nullptr, {{9, 1}}}};
    auto second = std::make_shared<FixedModifiers>();
    second->module = event;
    second->modifiers = {{{9, 2}, ModifierType::Addition, 5}, {{9, 3}, ModifierType::Addition, 1}};
    second->badges = {{nullptr, {{9, 2}}}};
    // The modifier and badge sources are given in opposite orders, so the results show that each
    // list keeps its own: ids 1, 2, 3 for modifiers, but 2 before 1 for badges.
    ModifierController controller({first, second}, {second, first}, {});
    int updates = 0;
    Object owner;
    controller.ModifierBadgesUpdateRequired.Subscribe(&owner, [&] { ++updates; });

    std::vector<core::QuilId> ids;
    for (const ModifierData& modifier : controller.GetModifiers(event)) ids.push_back(modifier.id);
    EXPECT_THAT(ids, ElementsAre(core::QuilId(9, 1), core::QuilId(9, 2), core::QuilId(9, 3)));
    EXPECT_TRUE(controller.GetModifiers(core::QuilId(101, 8)).empty());
    std::vector<core::QuilId> badges;
    for (const ModifierBadgeDataPair& badge : controller.GetAllModifierBadges()) badges.push_back(badge.data.id);
    EXPECT_THAT(badges, ElementsAre(core::QuilId(9, 2), core::QuilId(9, 1)));

    second->ModifierBadgesUpdateRequired.Raise();
    first->ModifierBadgesUpdateRequired.Raise();
    EXPECT_EQ(updates, 2);

    // One built with no sources follows nobody's updates.
    ModifierController empty({first}, {}, {});
    int emptyUpdates = 0;
    empty.ModifierBadgesUpdateRequired.Subscribe(&owner, [&] { ++emptyUpdates; });
    // The first controller has this source among its badge sources, so its count goes from 2 to 3.
    // The other one knows it only as a modifier source and must stay at 0.
    first->ModifierBadgesUpdateRequired.Raise();
    EXPECT_EQ(emptyUpdates, 0);
    EXPECT_EQ(updates, 3);
}

// Keeps the rewards passed to ClaimRewards so a test can compare them with what was reported.
struct RecordingRewards final : IEventsAdapterRewards {
    bool CanShowReward(EventsRewardType) const override { return true; }
    ClaimedRewards ClaimRewards(const std::vector<EventsReward>& rewards) override {
        claimed = rewards;
        return {.isKept = true};
    }
    bool IsRewardSupported(const EventsReward&) const override { return true; }
    bool IsRewardClaimed(const EventsReward&) const override { return false; }
    bool IsUniqueReward(const EventsReward&) const override { return false; }
    bool TryGetAlternativeReward(const EventsReward&, EventsReward&) const override { return false; }
    std::vector<EventsReward> claimed;
};

// The income is 10 * 2 + 3 = 23, and the full result is left in last for the caller to read. Since
// last is overwritten or cleared on each call, it describes the latest income alone.
TEST_F(EventDataTest, ACurrencyIncomePassesThroughTheEventsModifiersAndKeepsTheirResultUntilTheNext) {
    const core::QuilId event(101, 7), other(101, 8);
    auto source = std::make_shared<FixedModifiers>();
    source->module = event;
    source->modifiers = {{{9, 1}, ModifierType::Multiplication, 2}, {{9, 2}, ModifierType::Addition, 3}};
    ModifierController modifiers({source}, {}, {});
    std::optional<ModifierApplyResult> last;
    EXPECT_EQ(EventCurrencyIncome::ApplyModifiers(10, &modifiers, event, last), 23u);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->startAmount, 10u);
    EXPECT_EQ(last->resultAmount, 23u);
    // Another event's income, or none to apply, gives the amount and clears the last result.
    EXPECT_EQ(EventCurrencyIncome::ApplyModifiers(10, &modifiers, other, last), 10u);
    EXPECT_FALSE(last.has_value());
    // The previous call left last empty, so a result is put in to show that a null controller
    // clears it as well.
    last = ModifierApplyResult{};
    EXPECT_EQ(EventCurrencyIncome::ApplyModifiers(10, nullptr, event, last), 10u);
    EXPECT_FALSE(last.has_value());
}

// One claim has two effects: the rewards go to the game, and a single analytics event goes out. In
// its message the award comes first, followed by each reward as name and amount in the order
// given.
TEST_F(EventDataTest, ClaimedRewardsReachTheGameAndAreReportedByName) {
    RecordingRewards game;
    EventsRewardClaim::Claim(game, {15, "postcard", "2.0.0"}, 3, 40, 15,
                             {{EventsRewardType::Coins, 100}, {EventsRewardType::Hints, 2}});
    EXPECT_EQ(game.claimed.size(), 2u);
    const auto sent = Events("lo_reward_claim");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("message"), "award:15,Coins:100,Hints:2");
    EXPECT_EQ(sent[0].Param("segment_id"), "3");
    EXPECT_EQ(sent[0].Param("time_1s"), "40");
    // With neither an award nor rewards the text is empty, with no stray separators.
    EXPECT_EQ(EventsRewardClaim::FormatClaimed(std::nullopt, {}), "");
}

}  // namespace
}  // namespace veltrix::events
