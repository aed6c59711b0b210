/*
 * Plays maps through the fixture and checks their progress: Launch gives an event with its
 * balance, Win moves it on, and the tests read the place from Progress, the claims from the sent
 * analytics and the popups from the recording UI. A win claims its rewards at once but leaves an
 * unwatched step, which ShowRewardsPopup shows and then marks as watched. Place and step are
 * stored too, so some tests read the store or start the type again as a next run would. The second
 * fixture puts in the real levels controller, to follow play requests and level results.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleFixture.h"
#include "liveops/map/SubControllerLevels.h"

namespace veltrix::map::test {
namespace {

using events::EventsRewardType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Has the type started before each test, so a test begins with Launch or, when it needs stored
// progress under the event, writes that first and then calls Deliver.
class MapSimpleProgressTest : public MapSimpleFixture {
protected:
    void SetUp() override {
        MapSimpleFixture::SetUp();
        StartType();
    }

    // Gives one entry for each claim report in the order sent, so a size of one means one claim,
    // however many rewards its message joins.
    std::vector<std::string> Claims() const {
        std::vector<std::string> claims;
        for (const auto& event : Sent("lo_reward_claim")) claims.push_back(event.Param("message"));
        return claims;
    }
};

TEST_F(MapSimpleProgressTest, WinsMoveAlongTheStagesAndGrantTheirRewardsAndMedalsAtOnce) {
    // A reward's level counts from one over the whole map, while the indices count from zero: the
    // coins at 2 come with the second win, the hints at 3 with the third.
    MapSimpleEvent& event =
        Launch(Balance({3, 4}, {Reward(EventsRewardType::Coins, 2, 50), Reward(EventsRewardType::Hints, 3, 1)}));
    MapSimpleEventProgressController& progress = event.Progress();
    // Medals are given as the zero-based global index of each stage's last level: 3 - 1 = 2 and 3
    // + 4 - 1 = 6.
    EXPECT_THAT(progress.MedalsByLevels(), ElementsAre(2u, 6u));
    EXPECT_EQ(progress.LevelsTotal(), 7u);

    Win(event);
    EXPECT_EQ(progress.Current().stage, 0u);
    EXPECT_EQ(progress.Current().local, 1u);
    EXPECT_THAT(Claims(), IsEmpty()) << "nothing on the first level";
    Win(event);
    EXPECT_EQ(progress.Current().local, 2u);
    EXPECT_THAT(Claims(), ElementsAre("Coins:50"));
    EXPECT_FALSE(progress.IsUnwatchedStageChange());

    // The third win ends the first stage: local goes back to 0 while global runs on to 3. The
    // medal and the hints of this step share one claim message, the medal first.
    Win(event);
    EXPECT_EQ(progress.Current().stage, 1u);
    EXPECT_EQ(progress.Current().local, 0u);
    EXPECT_EQ(progress.Current().global, 3u);
    EXPECT_THAT(Claims(), ElementsAre("Coins:50", "award:500,Hints:1"));
    EXPECT_TRUE(progress.IsUnwatchedStageChange());
    EXPECT_TRUE(progress.IsUnwatchedReward());
    EXPECT_EQ(progress.UnwatchedAward(), 500u);
    const auto stages = Sent("lo_stage_finish");
    ASSERT_THAT(stages, SizeIs(1));
    // This report counts stages from zero, while the level reports tested further down count them
    // from one.
    EXPECT_EQ(stages[0].Param("stage"), "0");
    EXPECT_EQ(stages[0].Param("time_1s"), "30");
    EXPECT_FALSE(stages[0].Params().contains("level_num")) << "the map's stage report names no level";
    // The screen animates the step from the stage's last level.
    const MapSimpleEventProgressController::Position before = progress.PositionBeforeStep();
    EXPECT_EQ(before.stage, 0u);
    EXPECT_EQ(before.local, 2u);
    EXPECT_EQ(before.global, 2u);

    // The medal page comes first; the step is watched once the popup has closed.
    event.ShowRewardsPopup({});
    EXPECT_THAT(_ui->opened, ElementsAre("reward:ge_screen"));
    EXPECT_EQ(_ui->lastAward, 500u);
    // Only the hints are left to show. The coins belonged to the second win's step, which the
    // third win replaced.
    EXPECT_THAT(_ui->lastRewards, SizeIs(1));
    _ui->CloseTop();
    EXPECT_FALSE(progress.ProgressHasUnwatchedStep());
    EXPECT_FALSE(progress.IsUnwatchedAward());

    const std::optional<events::EventPlayRequest> request = progress.GetPlayRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->levelId, "s1_0");
    // The level number is the global index plus one, 3 + 1 = 4, and runs on across stages, while
    // the id s1_0 names the first level of the second stage.
    EXPECT_EQ(request->levelNum, 4u);
}

TEST_F(MapSimpleProgressTest, TheLastWinCompletesTheMapOnItsLastLevelWithoutAStageChange) {
    struct Case {
        const char* name;
        std::vector<uint32_t> stages;
    };
    for (const Case& test :
         {Case{"last stage of four", {3, 4}}, Case{"last stage of one", {2, 1}}, Case{"one level in all", {1}}}) {
        SCOPED_TRACE(test.name);
        // Gives each case an id of its own, at 24, 21 and 11 past kEventId, so that stored
        // progress and reports of one map do not mix with those of another.
        const auto id = static_cast<uint32_t>(kEventId + test.stages.size() * 10 + test.stages.back());
        MapSimpleEvent& event = Launch(Balance(test.stages), Config(id));
        MapSimpleEventProgressController& progress = event.Progress();
        std::vector<std::string> raised;
        progress.OnLevelCompleted.Subscribe(&event, [&] { raised.push_back("level"); });
        progress.Complete.Subscribe(&event, [&] { raised.push_back("complete"); });
        uint32_t total = 0;
        for (uint32_t count : test.stages) total += count;

        Win(event, static_cast<int>(total));
        EXPECT_TRUE(progress.IsComplete());
        // The last win raises the level's event before the map's, so listeners to the first run
        // while those to the second have not been told yet. The size is asserted because the next
        // line counts back from the end.
        ASSERT_GE(raised.size(), 2u);
        EXPECT_EQ(raised[raised.size() - 2], "level");
        EXPECT_EQ(raised.back(), "complete");
        const uint32_t lastStage = static_cast<uint32_t>(test.stages.size()) - 1;
        // For {3, 4} the map ends at stage 1, local 3 and global 7. There is no further stage to
        // enter, so stage and local stay on the last level and only global reaches the total,
        // which is why the step leaves a medal to watch but no stage change.
        EXPECT_EQ(progress.Current().stage, lastStage);
        EXPECT_EQ(progress.Current().local, test.stages.back() - 1);
        EXPECT_EQ(progress.Current().global, total);
        EXPECT_FALSE(progress.IsUnwatchedStageChange());
        EXPECT_TRUE(progress.IsUnwatchedAward());
        EXPECT_EQ(Sent("lo_stage_finish", id).back().Param("stage"), std::to_string(lastStage));
        // Only the global index steps back: stage and level already show the last level.
        const MapSimpleEventProgressController::Position before = progress.PositionBeforeStep();
        EXPECT_EQ(before.stage, lastStage);
        EXPECT_EQ(before.local, test.stages.back() - 1);
        EXPECT_EQ(before.global, total - 1);

        Win(event);
        EXPECT_EQ(progress.Current().global, total) << "a complete map never moves again";
    }
}

TEST_F(MapSimpleProgressTest, TheLastMedalsStepSurvivesAKillBeforeTheScreenShowsIt) {
    MapSimpleEvent& event = Launch(Balance({1, 1}));
    event.OnBannerShown("");
    Win(event);
    // Marks the first win's step as watched, so that the flag found in the store below can come
    // only from the last win.
    event.Progress().ApplyWatchedStep();
    Win(event);
    ASSERT_TRUE(event.Progress().IsComplete());

    // Killed now, before any other save: what the completion wrote is what the next run reads.
    const auto disk = veltrix::test::StorageFixture::Storage().CreateDataWrapper<MapSimpleEventDataProvider>(
        ModuleFolder(Constants::Path::ProgressDirectory), std::to_string(kEventId), MapSimpleIdentity());
    // Read through a wrapper of its own rather than through the event, whose record in memory
    // would hide a save that was never made.
    const MapSimpleEventProgressData& stored = disk->Record().progressData;
    EXPECT_TRUE(stored.isCompleted);
    EXPECT_TRUE(stored.hasUnwatchedStep);
}

TEST_F(MapSimpleProgressTest, AStageRewardKilledWhileItsPopupShowsComesBackOnceAndIsNotClaimedAgain) {
    const auto balance = Balance({1, 2}, {Reward(EventsRewardType::Hints, 1, 2)});
    Win(Launch(balance));
    ASSERT_THAT(Claims(), ElementsAre("award:500,Hints:2"));
    Event()->ShowRewardsPopup({});
    ASSERT_THAT(_ui->opened, SizeIs(1));
    // Opens a new wrapper at each call, so each check sees what the store holds at that moment and
    // not the running event's record.
    const auto stored = [] {
        return veltrix::test::StorageFixture::Storage()
            .CreateDataWrapper<MapSimpleEventDataProvider>(ModuleFolder(Constants::Path::ProgressDirectory),
                                                           std::to_string(kEventId), MapSimpleIdentity())
            ->Record()
            .progressData.hasUnwatchedStep;
    };
    EXPECT_TRUE(stored()) << "a kill while the popup shows must leave the step to play back";

    // The next run finds the stage change, medal and hints to show again, with nothing more to claim.
    StartType();
    // The new start brings new recorders, so _ui->opened counts from zero again, while the store
    // and the sent analytics carry over. Claims therefore still holds the first run's message, and
    // a second claim would show up beside it.
    MapSimpleEvent& again = Launch(balance);
    EXPECT_TRUE(again.Progress().IsUnwatchedStageChange());
    EXPECT_EQ(again.Progress().UnwatchedAward(), 500u);
    EXPECT_THAT(again.Progress().UnwatchedRewards(), SizeIs(1));
    // A count rather than a flag, so that a closing action called twice would fail the test.
    int closed = 0;
    again.ShowRewardsPopup({&again, [&] { ++closed; }});
    ASSERT_THAT(_ui->opened, SizeIs(1));
    EXPECT_TRUE(again.Progress().ProgressHasUnwatchedStep()) << "watched only once the popup has closed";
    _ui->CloseTop();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(stored());
    EXPECT_FALSE(again.Progress().IsUnwatchedAward());
    EXPECT_THAT(Claims(), ElementsAre("award:500,Hints:2")) << "shown again, claimed once";
}

TEST_F(MapSimpleProgressTest, RewardsOfOneTypeOnALevelAreReportedAsTheirSum) {
    // The two coin rewards stand on the same level on either side of the hints, so 20 + 30 = 50
    // has to be summed by type and not just by neighbours.
    MapSimpleEvent& event =
        Launch(Balance({3}, {Reward(EventsRewardType::Coins, 1, 20), Reward(EventsRewardType::Hints, 1, 1),
                             Reward(EventsRewardType::Coins, 1, 30)}));
    Win(event);
    EXPECT_THAT(Claims(), ElementsAre("Coins:50,Hints:1"));
    // Each is still granted and shown on its own.
    EXPECT_THAT(event.Progress().UnwatchedRewards(), SizeIs(3));
}

TEST_F(MapSimpleProgressTest, WidgetReportsCarryTheMapsPlaceAndAPromoAlwaysReadsActive) {
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    Win(event, 4);
    // Sent after four wins, at stage 1 and global index 4. The stage goes out zero-based as it is,
    // but the progress as a level number, 4 + 1 = 5.
    MapSimpleAnalytics::WidgetShow(event, MapSimpleAnalytics::WidgetType::progress, 2);
    Win(event, 3);
    MapSimpleAnalytics::WidgetAction(event, MapSimpleAnalytics::WidgetType::promo,
                                     MapSimpleAnalytics::WidgetActionType::open, 0);
    // Filled only after both reports were sent, since at(0) throws when there is no such report.
    const struct {
        desktop::AnalyticsEvent sent;
        std::vector<std::pair<std::string, std::string>> params;
    } cases[] = {
        {Sent("lo_widget").at(0),
         {{"type", "progress"},
          {"position", "2"},
          {"state", "active"},
          {"stage", "1"},
          {"progress", "5"},
          {"segment_id", "0"}}},
        // A promo reads active whatever the map's state.
        {Sent("lo_widget_action").at(0), {{"action", "open"}, {"type", "promo"}, {"state", "active"}}},
    };
    // Without a finished map the promo's active state would simply be the map's own, and the case
    // would prove nothing.
    ASSERT_TRUE(IsFinished(event.GeneralState()));
    for (const auto& c : cases) {
        for (const auto& [key, value] : c.params) EXPECT_EQ(c.sent.Param(key), value) << key;
    }
}

TEST_F(MapSimpleProgressTest, ABalanceThatChangedUnderAStoredPlaceRepairsIt) {
    // The repair goes by the global index, cut to the map's 7 levels, and works out stage and
    // local from it. Index 5 gives 5 - 3 = 2 in stage 1, and index 4 gives 4 - 3 = 1. Index 9
    // becomes 7, which completes the map and leaves it on its last level, local 3.
    struct Case {
        const char* name;
        MapSimpleEventProgressData stored;
        uint32_t stage, local, global;
        bool complete;
    };
    for (const Case& test : {
             Case{"local index past its stage",
                  {.currentLevelLocalIndex = 5, .currentLevelGlobalIndex = 5},
                  1,
                  2,
                  5,
                  false},
             Case{"stage past the map",
                  {.currentLevelLocalIndex = 1, .currentStageIndex = 4, .currentLevelGlobalIndex = 4},
                  1,
                  1,
                  4,
                  false},
             Case{"global index past the map",
                  {.currentLevelLocalIndex = 2, .currentStageIndex = 1, .currentLevelGlobalIndex = 9},
                  1,
                  3,
                  7,
                  true},
         }) {
        SCOPED_TRACE(test.name);
        StartType();
        // Offsets 51, 41 and 71 keep the cases apart, so that none of them finds progress stored
        // by another.
        const uint32_t id = kEventId + test.global * 10 + test.stage;
        // Saved before the configuration arrives, so the event is created over this place. Whether
        // the place fits can be judged only once RegisterAll brings the stages.
        MapSimpleEventDataProvider& stored = _type->Storage().Event(id);
        stored.Record().progressData = test.stored;
        stored.Save();
        Deliver({Config(id)});
        // Seen, so that a map completed by the repair stays to show its finish.
        Event(id)->OnBannerShown("");
        Registrar(id).RegisterAll(Balance({3, 4}));
        ASSERT_NE(Event(id), nullptr);
        MapSimpleEvent& event = *Event(id);
        const MapSimpleEventProgressController& progress = event.Progress();
        EXPECT_EQ(progress.Current().stage, test.stage);
        EXPECT_EQ(progress.Current().local, test.local);
        EXPECT_EQ(progress.Current().global, test.global);
        EXPECT_EQ(progress.IsComplete(), test.complete);
        EXPECT_EQ(event.GeneralState() == MapSimpleGeneralState::Finished, test.complete);
    }
}

TEST_F(MapSimpleProgressTest, MedalsPassedWhileAwayAreClaimedOnceWhenTheBalanceArrives) {
    // Two levels are won here, so the first medal, due with the third level, has not been reached
    // when the event is created.
    MapSimpleEventDataProvider& stored = _type->Storage().Event(kEventId);
    stored.Record().progressData.currentLevelGlobalIndex = 2;
    stored.Save();
    Deliver({Config()});
    // Another device played on: the place moved past the first medal.
    stored.Record().progressData = {.currentLevelLocalIndex = 2, .currentStageIndex = 1, .currentLevelGlobalIndex = 5};
    // The first stage ends after 3 levels, which lies between the old index 2 and the new 5, so
    // one medal of 500 is due. The second, due after 7, is not.
    Registrar().RegisterAll(Balance({3, 4}));
    EXPECT_THAT(Claims(), ElementsAre("award:500"));

    // A later balance of the same run claims nothing again.
    Registrar().callbacks.setBalance(Balance({3, 4}), false, 0);
    EXPECT_THAT(Claims(), SizeIs(1));
}

TEST_F(MapSimpleProgressTest, ALevelsProgressIsKeptWithinItsBoundsAndALossClearsIt) {
    MapSimpleEvent& event = Launch(Balance({3}));
    MapSimpleEventProgressController& progress = event.Progress();
    // Values outside the range from 0 to 1 are cut to its nearer end: 1.2 is kept as 1 and -0.5 as
    // 0.
    for (const auto& [reported, kept] : std::vector<std::pair<float, float>>{{0.4f, 0.4f}, {1.2f, 1}, {-0.5f, 0}}) {
        progress.LevelProgressChanged(reported);
        EXPECT_FLOAT_EQ(progress.CurrentLevelProgress(), kept) << reported;
    }
    progress.LevelProgressChanged(0.6f);
    EXPECT_FLOAT_EQ(progress.GetPlayRequest()->progress, 0.6f) << "a resumed level starts where it was left";
    progress.LevelFailed();
    EXPECT_EQ(progress.CurrentLevelProgress(), 0);
    EXPECT_EQ(progress.Current().global, 0u) << "a loss costs nothing else";
}

TEST_F(MapSimpleProgressTest, EachRewardPopupCarriesTheHoldOfItsOwnStepsClaim) {
    // A claim of rewards comes with a hold, which has to be ended whatever becomes of its popup.
    // Levels 2, 4 and 5 carry rewards and level 3 only the medal, so the wins pass through four
    // cases in turn: a hold whose step is replaced, a step with none, one that is shown and one
    // whose popup is refused.
    MapSimpleEvent& event =
        Launch(Balance({3, 4}, {Reward(EventsRewardType::Coins, 2, 50), Reward(EventsRewardType::Hints, 4, 1),
                                Reward(EventsRewardType::Coins, 5, 10)}));
    Win(event, 2);
    const events::RewardsHold replaced = _adapters.lastHold;
    ASSERT_NE(replaced, events::kNoRewardsHold);
    // The next win replaces the step before its popup showed: its coins must not stay held for ever.
    Win(event);
    EXPECT_THAT(_adapters.endedHolds, ElementsAre(replaced));

    // The medal's step claims nothing, so its popup ends no other claim's hold.
    event.ShowRewardsPopup({});
    EXPECT_EQ(_ui->lastHold, events::kNoRewardsHold);
    _ui->CloseTop();
    EXPECT_THAT(_adapters.endedHolds, ElementsAre(replaced));

    Win(event);
    const events::RewardsHold hints = _adapters.lastHold;
    EXPECT_NE(hints, replaced);
    event.ShowRewardsPopup({});
    EXPECT_EQ(_ui->lastHold, hints);
    _ui->CloseTop();

    // A popup that cannot open still lets the counters catch up.
    Win(event);
    const events::RewardsHold refused = _adapters.lastHold;
    _ui->opensRewards = false;
    event.ShowRewardsPopup({});
    // The whole list is compared, so a hold that was ended twice, or left out, would fail here as
    // well as a wrong order.
    EXPECT_THAT(_adapters.endedHolds, ElementsAre(replaced, hints, refused));
}

TEST_F(MapSimpleProgressTest, AStepWithNothingToShowIsMarkedWatchedWithoutAPopup) {
    MapSimpleEvent& event = Launch(Balance({3}));
    Win(event);
    ASSERT_TRUE(event.Progress().ProgressHasUnwatchedStep());
    bool closed = false;
    // With nothing to show, the closing action is not called at all, so a caller must not rely on
    // it to carry on.
    event.ShowRewardsPopup({&event, [&] { closed = true; }});
    EXPECT_THAT(_ui->opened, IsEmpty());
    EXPECT_FALSE(closed);
    EXPECT_FALSE(event.Progress().ProgressHasUnwatchedStep());
}

}  // namespace
}  // namespace veltrix::map::test

namespace veltrix::map::test {
namespace {

/// The type with its real levels half, whose level requests the test takes in place of the game.
class MapSimpleLevelsTest : public MapSimpleFixture {
protected:
    // Builds the type by hand instead of calling StartType, because the levels part has to be the
    // real one. The type comes first, as that part takes a reference to it, and everything is
    // attached before Start. The plain pointers are taken before the moves; the type receives the
    // parts with Attach, and the pointers do not keep them alive.
    void SetUp() override {
        MapSimpleFixture::SetUp();
        _type = MakeController();
        auto packages = std::make_unique<ManualPackages>();
        auto banner = std::make_unique<RecordingBanner>();
        auto ui = std::make_unique<RecordingUi>();
        auto levels = std::make_unique<SubControllerLevels>(*_type);
        _packages = packages.get();
        _banner = banner.get();
        _ui = ui.get();
        _levels = levels.get();
        _type->Attach({.banner = std::move(banner),
                       .ui = std::move(ui),
                       .levels = std::move(levels),
                       .packages = std::move(packages)});
        Start({_type.get()});
        // Requests are only collected here. A level counts as played when a test hands its request
        // back to the levels controller with a result.
        _levels->RequestLevelStart.Subscribe(
            this, [this](const events::EventPlayRequest& request) { _requests.push_back(request); });
    }

    std::vector<std::string> Stages(std::string_view name) const {
        std::vector<std::string> stages;
        for (const auto& event : Sent(name)) stages.push_back(event.Param("stage"));
        return stages;
    }

    SubControllerLevels* _levels = nullptr;
    std::vector<events::EventPlayRequest> _requests;
};

TEST_F(MapSimpleLevelsTest, RequestsCarryTheEventAndEachResultNamesTheStageItsLevelWasPlayedOn) {
    auto balance = Balance({2, 2});
    // Set before Launch, because this is what makes the any-level request below ask for Universal
    // mode instead of the map's own levels.
    balance->meta.isUniversal = true;
    MapSimpleEvent& event = Launch(balance);
    event.MetaData().segment = 3;

    event.RequestStartLevel(nullptr);
    event.RequestStartAnyLevel();
    ASSERT_THAT(_requests, SizeIs(2));
    for (const events::EventPlayRequest& request : _requests) {
        EXPECT_EQ(request.eventType, 108u);
        EXPECT_EQ(request.eventId, kEventId);
        EXPECT_EQ(request.eventAnalyticsId, "map_8001");
    }
    EXPECT_EQ(_requests[0].segment, 3u);
    EXPECT_EQ(_requests[0].levelId, "s0_0");
    EXPECT_EQ(_requests[1].levelMode, events::EventLevelMode::Universal);
    EXPECT_EQ(_requests[1].segment, 0u) << "the any-level request names no segment";

    // The second win ends the first stage: its report still names that stage, and the next level's the second.
    ClearEvents();
    // Each round takes a new request, since an old one goes on naming the level it was made for.
    // Two wins use up the first stage of two levels, and the third round loses on s1_0, the first
    // level of the second.
    for (int i = 0; i < 3; ++i) {
        _requests.clear();
        event.RequestStartLevel(nullptr);
        ASSERT_THAT(_requests, SizeIs(1));
        _levels->EventLevelStarted(_requests[0]);
        if (i < 2) {
            _levels->EventLevelCompleted(_requests[0], 30, {});
        } else {
            _levels->EventLevelLose(_requests[0], 12);
        }
    }
    EXPECT_THAT(Stages("lo_level_start"), ElementsAre("1", "1", "2"));
    // The second win has already moved the map to the next stage, yet its finish report reads 1. A
    // stage read from the place after the move would give 2.
    EXPECT_THAT(Stages("lo_level_finish"), ElementsAre("1", "1"));
    EXPECT_THAT(Stages("lo_level_lose"), ElementsAre("2"));
    EXPECT_EQ(Sent("lo_level_lose")[0].Param("level_id"), "s1_0");
    EXPECT_EQ(Sent("lo_level_lose")[0].Param("segment_id"), "3");
    EXPECT_EQ(Sent("lo_level_lose")[0].Param("boosters"), "");
    EXPECT_EQ(event.Progress().CurrentLevelIndexGlobal(), 2u) << "a loss keeps the map where it is";
}

}  // namespace
}  // namespace veltrix::map::test
