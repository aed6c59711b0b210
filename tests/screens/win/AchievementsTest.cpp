/*
 * Follows achievement progress from a changed value through storage and the game service to the
 * unlock event and back after a restart. Most tests build QuilAchievements over simple counters,
 * change their values, let time run so that the asynchronous requests finish, and read the steps
 * held by the simulated desktop service or the native calls it received. Others drive the clock,
 * award and event achievements directly, through a clock or a source of live events that the test
 * controls. Progress lives both in files and on the service, so restarting, deleting the files or
 * switching the service off shows which side supplies a value.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "platform/config/IConfigController.h"
#include "platform/game_service/AchievementSeries.h"
#include "screens/win/achievements/QuilAchievements.h"
#include "screens/win/achievements/kinds/AwardAchievements.h"
#include "screens/win/achievements/kinds/ClockAchievements.h"
#include "screens/win/achievements/kinds/EventParticipateAchievement.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::screens {
namespace {

using namespace game_services;
using namespace platform::achievement_series;
using testing::ElementsAre;
using testing::IsEmpty;

// An achievement that moves only when a test says so. The modifier is the number of units that
// make one step, and it applies to IncrementValue but not to SetValue: with 50, an increment of 75
// adds 1.5 steps, while SetValue(12) means 12 steps.
class Counter : public KAchievementBase {
public:
    Counter(const platform::AchievementSeries& series, uint8_t modifier)
        : KAchievementBase(series.Ids(), modifier), _name(series.name) {}

    std::string TypeId() const override { return _name; }

private:
    std::string _name;
};

// One object plays all three sources, and tests change its public fields directly. A new award
// list is not noticed by itself: AwardsCountChanged has to be raised after it. The event list
// starts empty, which is not the same as nullopt, where the source has no list to give.
struct LiveOps : Object, IAchievementAwardsSource, IAchievementEventsSource, IAchievementTournamentsSource {
    int32_t GetAwardsCountByType(const std::function<bool(const std::string&)>& test) const override {
        return std::ranges::count_if(awards, test);
    }
    std::optional<std::vector<PlayInfo>> GetEventPlayInfos() const override { return infos; }

    std::vector<std::string> awards;
    std::optional<std::vector<PlayInfo>> infos = std::vector<PlayInfo>{};
};

class AchievementsTest : public test::StorageFixture {
protected:
    /// Leaves the sign-in still to be answered.
    void Start() {
        levels = std::make_shared<Counter>(kLevels, 1);
        arrows = std::make_shared<Counter>(kArrows, 50);
        achievements.emplace(std::vector<std::shared_ptr<IKAchievement>>{levels, arrows}, Storage(),
                             Service<platform::IConfigController>());
    }

    // Ends one run of the game and leaves the files and the service's steps for the next. Time
    // runs first so that pending work can finish, and the achievements go before the platform is
    // restarted because they were built on its storage and config controller. Start has to follow
    // before they are used again.
    void Restart() {
        RunFor(0.5);
        achievements.reset();
        RestartPlatform();
    }

    // Lets half a second pass before reading, so a report that has just been started can arrive.
    // An id that the service holds no steps for reads as 0.
    int StepsOnService(const char* id) {
        RunFor(0.5);
        return Desktop().Module("GameService").State().value(id, 0);
    }

    std::vector<std::string> ParamsOf(const char* event, const char* key) {
        RunFor(0.5);
        std::vector<std::string> values;
        for (const auto& each : Events(event)) values.push_back(each.Param(key));
        return values;
    }

    std::shared_ptr<Counter> levels;
    std::shared_ptr<Counter> arrows;
    std::optional<QuilAchievements> achievements;
};

TEST_F(AchievementsTest, TheStoredFormsAreFixed) {
    EXPECT_EQ(AchievementIdHash("abc"), 1099313834);
    EXPECT_EQ(AchievementDateHash(DateTime::From(2024, 1, 1, 15)), -1847801252);
    EXPECT_EQ(storage::SerializeContainer(ClockData{}).size(), 34u);
    EXPECT_THAT(AchievementsSerializerFacade::kSupportedTypes,
                ElementsAre("AchievementsData", "ClockData", "EventParticipateData"));
    const std::optional<Bytes> clock =
        AchievementsSerializerFacade::TrySerialize(ClockData{.currentPlaytimeMinutes = 1.5f, .lastLoginDateHash = -7});
    ASSERT_TRUE(clock);
    const std::optional<ClockData> read = AchievementsSerializerFacade::TryDeserialize<ClockData>(*clock);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::pair(read->currentPlaytimeMinutes, read->lastLoginDateHash), std::pair(1.5f, -7));
    std::string error;
    // Reading one type's bytes as another fails on the marker and not on the content: ClockData
    // carries 2 where AchievementsData expects 1, and the error text names both.
    EXPECT_FALSE(AchievementsSerializerFacade::TryDeserialize<AchievementsData>(*clock, &error));
    EXPECT_EQ(error, "AchievementsDataGeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 1");

    // Cuts out nine bytes, from offset 19 up to but not including 28. Like the hashes and the size
    // above, they are pinned because files from earlier runs have to stay readable.
    const auto description = [](const Bytes& bytes) { return Bytes(bytes.begin() + 19, bytes.begin() + 28); };
    EXPECT_THAT(description(storage::SerializeContainer(AchievementsData{})),
                ElementsAre(1, 2, 1, 211, 208, 213, 2, 210, 204));
    EXPECT_THAT(description(storage::SerializeContainer(EventParticipateData{})),
                ElementsAre(3, 2, 1, 210, 204, 2, 211, 205, 205));
}

TEST_F(AchievementsTest, ProgressIsReportedInWholeStepsRestoredAndUnlockedOnce) {
    Start();
    RunFor(0.5);
    // A hundred single arrows at 50 to a step make 2 steps, and rounding over that many small
    // additions must not leave the service at 1. Twenty more make 2.4, which is still 2 whole
    // steps there, while the file keeps the fraction for the next run. Two steps complete
    // arrows_2, so after the restart arrows_10 is the first id left and no second completion is
    // sent.
    for (int arrow = 0; arrow < 100; ++arrow) arrows->IncrementValue(1);
    RunFor(3);
    EXPECT_EQ(StepsOnService("arrows_10"), 2);
    arrows->IncrementValue(20);
    EXPECT_THAT(ParamsOf("achievement_complete", "achievement_gpg_id"), ElementsAre("arrows_2"));

    Restart();
    Start();
    EXPECT_FLOAT_EQ(arrows->CurrentValue(), 2.4f);
    EXPECT_EQ(arrows->AchievementIds().front(), "arrows_10");
    EXPECT_THAT(ParamsOf("achievement_complete", "achievement_gpg_id"), IsEmpty());
    // Asking for a kind that was not in the list still gives an object, with the type id "dummy",
    // so callers get something they can use.
    EXPECT_EQ(achievements->Get<DCAchievement>().TypeId(), "dummy");
}

TEST_F(AchievementsTest, AfterAReinstallTheServicesStepsComeBackUnderWhatWasEarnedSince) {
    Start();
    arrows->SetValue(12);
    Restart();
    std::filesystem::remove_all(AchievementsDirectory());

    Start();
    // The 75 arrows come before the sign-in is answered, with no file to start from, and are worth
    // 1.5 steps. The service's 12 are then added below them, which gives 13.5 and a report of 13.
    // Thresholds passed in the earlier run are not announced again.
    arrows->IncrementValue(75);
    EXPECT_EQ(StepsOnService("arrows_20"), 13);
    EXPECT_FLOAT_EQ(arrows->CurrentValue(), 13.5f);
    EXPECT_THAT(Events("achievement_complete"), IsEmpty());
}

TEST_F(AchievementsTest, AFailedReportIsRetriedAfterAnotherKindsSucceeds) {
    Start();
    RunFor(0.5);
    ConfigureNative("GameService", R"({"available": false})");
    levels->SetValue(7.5f);
    EXPECT_EQ(StepsOnService("levels_10"), 0);

    ConfigureNative("GameService", R"({"available": true})");
    // Nothing touches the levels after the failure; the arrows' successful report is what sends
    // them again. Of the 7.5 only 7 whole steps go out.
    arrows->SetValue(1);
    EXPECT_EQ(StepsOnService("levels_10"), 7);
}

TEST_F(AchievementsTest, TheScreenAsksForSignInAndThenSyncs) {
    ConfigureNative("GameService", R"({"silent_sign_in": false})");
    Start();
    levels->SetValue(3);
    // The first round closes the sign-in screen, and the second round's checks show that this sent
    // nothing and opened nothing. The second round signs in, after which the waiting 3 steps go
    // out and the achievements open without being asked for again. The silent attempt at the start
    // accounts for the first result, "error", and its "default" placement.
    for (const char* button : {"Close", "SignIn"}) {
        EXPECT_EQ(StepsOnService("levels_10"), 0);
        EXPECT_EQ(TopOverlay(), "");
        achievements->ShowAchievementsUI();
        Overlays().Press(button);
    }
    EXPECT_EQ(StepsOnService("levels_10"), 3);
    EXPECT_EQ(TopOverlay(), "achievements");
    EXPECT_THAT(ParamsOf("gpg_auth_action", "result"), ElementsAre("error", "canceled", "success"));
    EXPECT_THAT(ParamsOf("gpg_auth_action", "placement"), ElementsAre("default", "achievements", "achievements"));
}

TEST_F(AchievementsTest, AskingTwiceWhileSignedOutOpensTheScreenOnce) {
    ConfigureNative("GameService", R"({"silent_sign_in": false})");
    Start();
    RunFor(0.5);
    // Drops the calls made during the start, so that the count below covers only the two requests.
    TakeNativeCalls("GameService");
    achievements->ShowAchievementsUI();
    achievements->ShowAchievementsUI();
    Overlays().Press("SignIn");
    RunFor(0.5);
    EXPECT_EQ(std::ranges::count(TakeNativeCalls("GameService"), "ShowAchievementsUI()"), 1);
    EXPECT_EQ(TopOverlay(), "achievements");
}

TEST_F(AchievementsTest, SwitchedOffTheyAreStoredButNotReported) {
    SetRemoteConfig(R"({"achievements_enable": 0})");
    Start();
    levels->SetValue(4);
    EXPECT_EQ(StepsOnService("levels_10"), 0);

    Restart();
    Start();
    // No value is set in this run, so the 4 steps can only come from what was stored while
    // reporting was off.
    EXPECT_EQ(StepsOnService("levels_10"), 4);
}

TEST_F(AchievementsTest, TheClockCountsFocusedMinutesAndNewDays) {
    auto& clock = *test::TestContext::Get().BindNew<AchievementsClock>(Storage());
    PlaytimeMinutesAchievement minutes({}, clock);
    LoginDaysAchievement days({}, clock);

    // 90 seconds are one and a half minutes and read as 1. The day skipped without focus adds no
    // play time, but the half minute is kept: 40 seconds more make 130, which read as 2. The new
    // day does not show as soon as focus returns, only by the time it is lost again.
    RunFor(90);
    Application::SetFocused(false);
    Clock::Skip(TimeSpan::FromDays(1));
    Application::SetFocused(true);
    EXPECT_EQ(minutes.CurrentValue(), 1);
    EXPECT_EQ(days.CurrentValue(), 1);

    RunFor(40);
    Application::SetFocused(false);
    EXPECT_EQ(minutes.CurrentValue(), 2);
    EXPECT_EQ(days.CurrentValue(), 2);
}

TEST_F(AchievementsTest, AwardCountsNeverFall) {
    LiveOps liveOps;
    liveOps.awards = {"dc", "tournaments", "postcard"};
    // Both count on construction: one "dc" for the cups, and the other two awards for the rewards.
    // The new list lifts the cups to 3 but has nothing for the rewards, which keep their 2 instead
    // of falling to 0.
    DCAchievement cups({}, &liveOps);
    EventRewardsAchievement rewards({}, &liveOps);

    liveOps.awards = {"dc", "dc", "dc"};
    liveOps.AwardsCountChanged.Raise();
    EXPECT_EQ(cups.CurrentValue(), 3);
    EXPECT_EQ(rewards.CurrentValue(), 2);
}

TEST_F(AchievementsTest, LaunchedEventsAndTournamentsCountOnceAndUnknownFinishesAreRechecked) {
    LiveOps liveOps;
    const EventParticipateAchievement::Sources sources{&liveOps, &liveOps, &liveOps};
    {
        EventParticipateAchievement joined({}, sources, Storage());
        liveOps.EventLaunched.Raise(1);
        // Event 1 was launched and counts once despite finishing twice, event 9 was never launched
        // and does not count, and "weekly" counts once without needing a launch. That makes 2.
        for (const uint32_t finished : {1, 1, 9}) liveOps.EventFinished.Raise(finished);
        for (const char* finished : {"weekly", "weekly"}) liveOps.OnTournamentFinished.Raise(finished);
        EXPECT_EQ(joined.CurrentValue(), 2);

        // A pass that finds no list ends the rechecks for the rest of the run: a later launch is only stored.
        liveOps.infos.reset();
        RunFor(11);
        liveOps.infos.emplace();
        liveOps.EventLaunched.Raise(2);
        // The end time is the present second, so event 2 is over by any later pass, yet this run
        // no longer looks.
        liveOps.infos->push_back({2, static_cast<uint32_t>(DateTime::Now().ToUnixSeconds())});
        RunFor(11);
    }
    EXPECT_EQ(EventParticipateAchievement({}, sources, Storage()).CurrentValue(), 2) << "its finish is still unknown";
    {
        // A new run starts the rechecks again, and 11 seconds are enough for a pass. It finds that
        // the stored event 2 has ended and raises the count from 2 to 3, which the object built
        // afterwards reads from storage.
        EventParticipateAchievement next({}, sources, Storage());
        RunFor(11);
    }
    EXPECT_EQ(EventParticipateAchievement({}, sources, Storage()).CurrentValue(), 3) << "it ended between the runs";
}

// Values of 0 or less are never stored: the first day counts as one, and no play time is none.
TEST_F(AchievementsTest, WithNoFilesTheFirstDayIsStoredAndReportedAndNoPlayTimeIsStored) {
    auto& clock = *test::TestContext::Get().BindNew<AchievementsClock>(Storage());
    const auto days = std::make_shared<LoginDaysAchievement>(kLoginDays.Ids(), clock);
    const auto minutes = std::make_shared<PlaytimeMinutesAchievement>(kPlayMinutes.Ids(), clock);
    achievements.emplace(std::vector<std::shared_ptr<IKAchievement>>{days, minutes}, Storage(),
                         Service<platform::IConfigController>());
    EXPECT_EQ(StepsOnService("login_days_3"), 1);

    auto stored = Storage().CreateDataWrapper<AchievementsDataWrapper>(AchievementsDirectory(), "achievements_data");
    // The wrapper opens the file that the achievements wrote. Its only entry is the first login
    // day; the minutes stand at 0 and have none.
    EXPECT_THAT(stored->Data().savedProgressByTypeId,
                ElementsAre(std::pair<const std::string, float>("ach_login_days", 1)));
}

TEST_F(AchievementsTest, AnEventAndATournamentWhoseHashesMeetCountOnce) {
    LiveOps liveOps;
    // The event's id is made equal to the hash of the tournament's name. Finishes are told apart
    // by that number alone, so the two count as one. The end time lies 60 seconds ahead, which
    // keeps the event from being over by the clock.
    const uint32_t eventId = static_cast<uint32_t>(AchievementIdHash("abc"));
    liveOps.infos->push_back({eventId, static_cast<uint32_t>(DateTime::Now().ToUnixSeconds()) + 60});
    EventParticipateAchievement joined({}, {&liveOps, &liveOps, &liveOps}, Storage());
    liveOps.EventLaunched.Raise(eventId);
    liveOps.EventFinished.Raise(eventId);
    liveOps.OnTournamentFinished.Raise("abc");
    EXPECT_EQ(joined.CurrentValue(), 1);
}

TEST_F(AchievementsTest, AnIdThatTheServiceDoesNotListIsDroppedForTheRun) {
    const auto ghost = std::make_shared<Counter>(platform::AchievementSeries{"ghost", {1}}, 1);
    achievements.emplace(std::vector<std::shared_ptr<IKAchievement>>{ghost}, Storage(),
                         Service<platform::IConfigController>());
    RunFor(0.5);
    ghost->SetValue(3);
    RunFor(0.5);
    // The first report learns that the service has no such id and removes it from the achievement.
    // The later change to 4 then has no id to report, and only the sign-in check is made.
    EXPECT_THAT(ghost->AchievementIds(), IsEmpty());
    TakeNativeCalls("GameService");
    ghost->SetValue(4);
    RunFor(0.5);
    EXPECT_THAT(TakeNativeCalls("GameService"), ElementsAre("IsAuthenticated()")) << "nothing left to load or set";
}

// One chain of requests runs at a time; what comes meanwhile waits its turn.
TEST_F(AchievementsTest, ChangesDuringAReportWaitAndGoOutInOrder) {
    levels = std::make_shared<Counter>(kLevels, 1);
    arrows = std::make_shared<Counter>(kArrows, 1);
    const auto days = std::make_shared<Counter>(kLoginDays, 1);
    achievements.emplace(std::vector<std::shared_ptr<IKAchievement>>{levels, arrows, days}, Storage(),
                         Service<platform::IConfigController>());
    RunFor(0.5);
    TakeNativeCalls("GameService");
    levels->SetValue(3);
    arrows->SetValue(2);
    days->SetValue(4);
    // No time has run since the three changes, so this sees only what they started at once: a
    // single load, for the first of them.
    EXPECT_EQ(std::ranges::count_if(TakeNativeCalls("GameService"),
                                    [](const std::string& call) { return call.starts_with("LoadAchievements"); }),
              1);

    RunFor(1);
    // "SetStepsAtLeast(7, levels_10, 3)" gives "levels 3"; one report sets each of its kind's ids in a row.
    std::vector<std::string> reports;
    for (const std::string& call : TakeNativeCalls("GameService")) {
        if (!call.starts_with("SetStepsAtLeast")) continue;
        // The id starts after the first ", " and is cut at its first underscore, so "login_days_3"
        // becomes "login". The steps lie between the last ", " and the closing bracket, which is
        // why 3 is taken off the length.
        const size_t id = call.find(", ") + 2;
        const std::string report = call.substr(id, call.find('_', id) - id) + " " +
                                   call.substr(call.rfind(", ") + 2, call.size() - call.rfind(", ") - 3);
        // Only neighbouring repeats are merged, so reports that mixed two kinds would leave extra
        // entries and fail the check.
        if (reports.empty() || reports.back() != report) reports.push_back(report);
    }
    EXPECT_THAT(reports, ElementsAre("levels 3", "arrows 2", "login 4"));
}

}  // namespace
}  // namespace veltrix::screens
