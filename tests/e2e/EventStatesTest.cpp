/*
 * Runs the start conditions, the terminator and the reward adapters of events against the live
 * game, without a complete event type around them. OneEvent joins the first two: the conditions
 * report a start, from which it works out the finish and launches the terminator. The tests move
 * the game's clock by commands and look at OneEvent's two results. The reward tests claim through
 * the adapters and follow the amounts into the inventory, the analytics and the shown counters.
 */
#include "GameTest.h"
#include "app/features/EventsAdapters.h"
#include "core/container/ProjectContext.h"
#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/modes/GameModeController.h"
#include "liveops/events/conditions/SubControllerStartConditions.h"
#include "liveops/events/states/CommonEventStartConditions.h"
#include "liveops/events/states/CommonEventTerminator.h"

namespace veltrix::test {
namespace {

using core::ProjectContext;
using namespace events;

/// What an event type does with one event: it waits for the start conditions, counts the duration from the start
/// date, and ends the event 48 hours after its finish.
class OneEvent final : public Object {
public:
    OneEvent(StartConditionList conditions, uint32_t duration)
        : _conditions(std::move(conditions), 101, 1), _duration(duration) {
        // Start comes last because the conditions may already be met, in which case OnStarted runs
        // inside this constructor and needs both the subscription and an initialized terminator.
        // The callbacks hold this, so the object has to stay where it was built.
        _conditions.Reached.Subscribe(this, &OneEvent::OnStarted);
        _terminator.Initialize({this, [this] { terminated = true; }});
        _conditions.Start();
    }

    // Unix seconds; empty until the conditions are reached.
    std::optional<uint32_t> start;
    // Set in two ways: by the terminator's callback as time passes, or at once when Launch finds
    // the moment already gone.
    bool terminated = false;

private:
    void OnStarted() {
        DateTime date;
        // The configured date wins over the current time, so an event noticed late still finishes
        // on schedule.
        start =
            _conditions.TryGetStartDate(date) ? core::ToUnixTimestamp(date) : core::ToUnixTimestamp(core::KTime::Now());
        // Launch is given the finish, not the moment of termination; the terminator adds its own
        // delay. It returns true for an event that is already beyond that moment.
        if (_terminator.Launch(*start + _duration)) terminated = true;
    }

    CommonEventStartConditions _conditions;
    CommonEventTerminator _terminator{CommonEventTerminator::kDefaultTerminateAfter};
    uint32_t _duration;
};

class EventStatesTest : public GameTest {
protected:
    void SetUp() override {
        // An offset of 19,800 s from UTC, so a local time mistaken for UTC would move the starts
        // below by hours.
        Do("tz +05:30");
        Do("wait 1");
        auto& profile = ProjectContext::Require<game_data::GameProfileManager>();
        _tutorial = std::make_unique<app::EventsAdapterTutorial>(profile);
        _levels =
            std::make_unique<app::EventsAdapterLevels>(app::LevelsAccountant(profile, {game_data::GameMode::Default}),
                                                       nullptr, app::EventsAdapterLevels::StartCallback());
        _factory.Initialize(ProjectContext::Require<platform::IQuilAppController>(), *_tutorial, *_levels, &_gradual);
    }

    // Builds the conditions from a map of condition number to value, where 1 carries the start
    // date. The result is dereferenced without a check, so the map must be one that the factory
    // can build.
    StartConditionList Conditions(const StartConditionsMap& map) {
        std::optional<StartConditionsMap> unrecognised;
        return std::move(*_factory.GetConditions(map, unrecognised, 101, 1, true));
    }

    // The adapters are handed to _factory and declared before it, so they are destroyed after it.
    std::unique_ptr<app::EventsAdapterTutorial> _tutorial;
    std::unique_ptr<app::EventsAdapterLevels> _levels;
    app::EventsAdapterGradualDummy _gradual;
    SubControllerStartConditions _factory;
};

TEST_F(EventStatesTest, MovingTheClockPastAStartWhileUnfocusedStartsTheEventOnRefocus) {
    const uint32_t startAt = core::ToUnixTimestamp(core::KTime::Now()) + 3600;
    OneEvent event(Conditions({{1, startAt}, {3, 0}}), 86400);
    Do("wait 2");
    EXPECT_FALSE(event.start);

    Do("background");
    Do("skip 7200");
    // The clock now stands about an hour past the start, yet the event waits for the focus to
    // return.
    EXPECT_FALSE(event.start);
    Do("foreground");
    ASSERT_TRUE(event.start);
    // The duration counts from the configured date, not from the late refocus.
    EXPECT_EQ(*event.start, startAt);
    EXPECT_FALSE(event.terminated);
}

TEST_F(EventStatesTest, AnEventIsTerminatedTwoDaysAfterItsFinish) {
    const uint32_t startAt = core::ToUnixTimestamp(core::KTime::Now()) + 60;
    OneEvent event(Conditions({{1, startAt}}), 3600);
    Do("skip 60");
    // A skip moves the clock; the short wait then runs the frames in which the change is noticed.
    Do("wait 0.1");
    ASSERT_TRUE(event.start);

    // Finished an hour later; terminated 172,800 s after that, and not a second before.
    Do("skip " + std::to_string(3600 + 172800 - 2));
    // Counted from the start, termination falls at 3,600 + 172,800 = 176,400 s. This wait ends
    // about a second short of it, and the next skip of 2 s passes it.
    Do("wait 1");
    EXPECT_FALSE(event.terminated);
    Do("skip 2");
    Do("wait 0.1");
    EXPECT_TRUE(event.terminated);

    // One restored after that moment is terminated as it is built.
    OneEvent late(Conditions({{1, startAt}}), 3600);
    // Its start date is long past, so the conditions are reached and Launch returns true within
    // the constructor.
    EXPECT_TRUE(late.terminated);
    EXPECT_TRUE(Do("problems")["problems"].empty());
}

TEST_F(EventStatesTest, RewardsOfHintsAndCoinsReachTheInventoryFromTheEvents) {
    // Clears the events sent so far, so that those found below come from the claim.
    Do("events");
    const Json before = Do("state")["inventory"];
    app::EventsAdapterRewards rewards(ProjectContext::Require<game_data::UserInventoryManager>(),
                                      ProjectContext::Require<game_services::CurrencyAnalyticsController>());
    // The entry of zero hints must add nothing and report nothing, which is why two events are
    // expected from three rewards.
    rewards.ClaimRewards({{EventsRewardType::Hints, 3}, {EventsRewardType::Coins, 50}, {EventsRewardType::Hints, 0}});
    const Json after = Do("state")["inventory"];
    EXPECT_EQ(after["BoosterHint"].get<int>() - before["BoosterHint"].get<int>(), 3);
    EXPECT_EQ(after["Coins"].get<int>() - before["Coins"].get<int>(), 50);

    std::vector<Json> sent;
    const Json events = Do("events")["events"];
    for (const Json& event : events) {
        if (event["name"] == "g_hint_add" || event["name"] == "g_got_game_currency") sent.push_back(event);
    }
    ASSERT_EQ(sent.size(), 2u);
    // The events follow the order of the claim, hints before coins.
    EXPECT_EQ(sent[0]["params"]["source"], "events");
    EXPECT_EQ(sent[1]["params"]["type"], "events");
    EXPECT_EQ(sent[1]["params"]["coins_get"], 50);
}

TEST_F(EventStatesTest, EachRewardPopupLetsOnlyItsOwnClaimReachTheCounters) {
    Do("events");
    auto& inventory = ProjectContext::Require<game_data::UserInventoryManager>();
    app::EventsAdapterRewards rewards(inventory, ProjectContext::Require<game_services::CurrencyAnalyticsController>());
    app::EventsAdapterUi ui(ProjectContext::Require<game_services::GameModeController>());
    // The count on display, which can lag behind the inventory while a claim is held.
    const auto shown = [&] { return inventory.GetShownCount(game_data::StoreFrontCurrencies::Coins); };
    const int32_t before = shown();

    // A postcard win and then a map win, both waiting; the map's popup shows first.
    const RewardsHold postcard = rewards.ClaimRewards({{EventsRewardType::Coins, 30}}).hold;
    // Each claim returns a hold of its own that keeps its coins out of the shown count. From here
    // the count goes from before to +50 when the map's hold ends and to +80 when the postcard's
    // does.
    const RewardsHold map = rewards.ClaimRewards({{EventsRewardType::Coins, 50}}).hold;
    EXPECT_EQ(shown(), before);
    ui.OnRewardsTold(kNoRewardsHold);
    EXPECT_EQ(shown(), before) << "a popup of an award alone held nothing, and ends no other claim's hold";
    ui.OnRewardsTold(map);
    EXPECT_EQ(shown(), before + 50) << "the map's coins only";
    // Both the popup and the step may end the same hold, so ending it a second time has to change
    // nothing.
    rewards.EndHold(map);
    EXPECT_EQ(shown(), before + 50) << "its step's close after the popup ends nothing more";
    ui.OnRewardsTold(postcard);
    EXPECT_EQ(shown(), before + 80);
}

}  // namespace
}  // namespace veltrix::test
