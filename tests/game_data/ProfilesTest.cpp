/*
 * Checks what the three saved profiles (game, system and user) remember, announce and forget. The
 * fixture starts the services before each test, which then changes them through setters, the clock
 * or app events and restarts the game data to see what reached the save files. Subscriptions end
 * with a restart, so a test that still wants notices subscribes again.
 */
#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/profiles/SystemProfileData.h"
#include "game_data/profiles/SystemProfileManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "platform/app/IQuilAppController.h"
#include "storage/Serializer.h"
#include "support/game_data/GameDataFixture.h"

namespace veltrix::game_data {
namespace {

using platform::QuilAppState;
using testing::ElementsAre;

class Profiles : public test::GameDataFixture {
protected:
    Profiles() { StartGameData(); }

    // Each call looks the service up anew, so these accessors can be used on both sides of a
    // restart.
    static GameProfileManager& Game() { return Service<GameProfileManager>(); }
    static SystemProfileManager& System() { return Service<SystemProfileManager>(); }
    static UserProfileManager& User() { return Service<UserProfileManager>(); }
    static platform::IQuilAppController& App() { return Service<platform::IQuilAppController>(); }
    static std::string SystemPath() { return core::ApplicationUtils::SaveDirectory() + "/SystemProfileData"; }

    // Replaces the system profile on disk while the game runs, then restarts on it. This depends
    // on the restart not saving the running profile over the file.
    void RestartWith(const SystemProfileData& data) {
        Storage().IO().Write(SystemPath(), storage::SerializeContainer(data));
        RestartGameData();
    }
};

TEST_F(Profiles, LevelCountsAreKeptByModeAndAnnouncedAsTotals) {
    std::vector<uint32_t> completed;
    std::vector<uint32_t> attempts;
    Game().LevelsCompletedCountChanged.Subscribe(this, [&](uint32_t total) { completed.push_back(total); });
    Game().LevelsAttemptsCountChanged.Subscribe(this, [&](uint32_t total) { attempts.push_back(total); });

    // The notices trace to 3, then 3 + 2 = 5, then 1 + 2 = 3 when Default is set down to 1. Adding
    // 0 and setting 3 again change nothing and stay silent.
    Game().AddLevelsCompleted(GameMode::Default, 3);
    Game().AddLevelsCompleted(GameMode::Default, 0);
    Game().AddLevelsCompleted(GameMode::DailyChallenge, 2);
    Game().SetLevelsCompleted(GameMode::Default, 3);
    Game().SetLevelsCompleted(GameMode::Default, 1);
    // Attempts are less strict: of the two later calls that leave the 4 as it is, one still
    // announces it.
    Game().AddLevelsAttempts(GameMode::Default, 4);
    Game().AddLevelsAttempts(GameMode::Default, 0);
    Game().SetLevelsAttempts(GameMode::Default, 4);
    Game().ChangeCurrentSequenceName("spring");
    EXPECT_THAT(completed, ElementsAre(3, 5, 3));
    EXPECT_THAT(attempts, ElementsAre(4, 4));

    RestartGameData();
    EXPECT_EQ(Game().GetLevelsCompleted(GameMode::DailyChallenge), 2u);
    EXPECT_EQ(Game().TotalLevelsCompleted(), 3u);
    EXPECT_EQ(Game().TotalLevelsAttempts(), 4u);
    EXPECT_EQ(Game().CurrentSequenceName(), "spring");

    // A total is memory alone: a count adds to it, and a stored value sums the map again.
    std::vector<uint32_t> totals;
    Game().LevelsCompletedCountChanged.Subscribe(this, [&](uint32_t total) { totals.push_back(total); });
    // The 10 replaces only the running total, silently, so adding 2 gives 12. Setting Default to 5
    // sums the modes again, 5 + 2 = 7, and the 10 is gone.
    Game().SetTotalLevelsCompleted(10);
    Game().AddLevelsCompleted(GameMode::Default, 2);
    Game().SetLevelsCompleted(GameMode::Default, 5);
    EXPECT_THAT(totals, ElementsAre(12, 7));
    RestartGameData();
    EXPECT_EQ(Game().TotalLevelsCompleted(), 7u);
}

TEST_F(Profiles, PlayTimeCountsWholeMinutesInTheForegroundOnly) {
    // Time passes first and the state changes after it, so the minutes belong to the state before
    // the event, not to the one named in the call.
    const auto spend = [](double minutes, QuilAppState thenState) {
        Clock::Skip(TimeSpan::FromMinutes(minutes));
        App().AppStateChanged.Raise(thenState);
    };
    // Each stretch is rounded down by itself: 2.9 gives 2 and 0.9 gives 0, where 3.8 taken
    // together would give 3. The 60 minutes in the background are left out.
    spend(2.9, QuilAppState::background);
    spend(60, QuilAppState::foreground);
    spend(0.9, QuilAppState::background);
    spend(0, QuilAppState::foreground);
    EXPECT_EQ(Game().TotalPlayMinutes(), 2u);

    // Here the clock runs back during a foreground stretch. The count is unsigned, so a negative
    // stretch has to add nothing rather than wrap round.
    spend(-500, QuilAppState::background);
    EXPECT_EQ(Game().TotalPlayMinutes(), 2u) << "a clock set back";

    // The last event sent the game to the background, so these hours add nothing when it shuts
    // down.
    Clock::Skip(TimeSpan::FromHours(8));
    RestartGameData();
    EXPECT_EQ(Game().TotalPlayMinutes(), 2u) << "quitting from the background";

    // After a restart the game counts as being in the foreground, and the shutdown closes the
    // stretch: 2 + 5 = 7.
    Clock::Skip(TimeSpan::FromMinutes(5));
    RestartGameData();
    EXPECT_EQ(Game().TotalPlayMinutes(), 7u) << "quitting from the foreground";

    Clock::Skip(TimeSpan::FromMinutes(1));
    // Dispose closes the stretch and adds its one minute. Neither the 30 minutes after it nor the
    // shutdown that follows may add more.
    Game().Dispose();
    Clock::Skip(TimeSpan::FromMinutes(30));
    RestartGameData();
    EXPECT_EQ(Game().TotalPlayMinutes(), 8u);
}

TEST_F(Profiles, AFreshInstallIsDatedOnceAndIsNoUpdate) {
    const DateTime installed = DateTime::UtcNow();
    EXPECT_FALSE(System().IsFirstRunAfterUpdate());
    const auto stored = storage::DeserializeContainer<SystemProfileData>(Storage().IO().Read(SystemPath()).bytes);
    // The date is stored as decimal text, the ticks plus a fixed constant, and is compared with
    // the file itself because later runs read it from there.
    EXPECT_EQ(stored.installData, std::to_string(installed.ticks + 0x4000000000000000));

    Clock::Skip(TimeSpan::FromDays(3));
    RestartGameData();
    EXPECT_EQ(System().FirstLaunchDate(), installed);
    EXPECT_EQ(System().InstallVersion(), Application::Version());
    EXPECT_FALSE(System().IsFirstRunAfterUpdate());
}

TEST_F(Profiles, OnlyTheFirstRunOfANewVersionIsAfterAnUpdate) {
    // An unreadable date falls back to MinValue; it neither stops the start nor disturbs the
    // version check.
    RestartWith({"not a date", "1.0.0", "1.2.0"});
    EXPECT_TRUE(System().IsFirstRunAfterUpdate());
    EXPECT_EQ(System().PreviousVersion(), "1.2.0");
    EXPECT_EQ(System().FirstLaunchDate(), DateTime::MinValue());
    // The run before this one saved its own version, so this one finds no change.
    RestartGameData();
    EXPECT_FALSE(System().IsFirstRunAfterUpdate());

    // With no last version stored, the install version serves as the previous one.
    RestartWith({.installVersion = "1.0.0"});
    EXPECT_EQ(System().PreviousVersion(), "1.0.0");

    System().SetInstallVersion("0.9.0");
    System().SaveData();
    RestartGameData();
    EXPECT_EQ(System().InstallVersion(), "1.0.0") << "the setters change this run's view only";
}

TEST_F(Profiles, PreferencesAnnounceOnlyChangesAndSurviveARestart) {
    std::vector<std::string> changes;
    // The name is captured by value because the handler outlives this call, while all the handlers
    // share one list.
    const auto watch = [&](Event<bool>& event, const char* name) {
        event.Subscribe(this, [&changes, name](bool value) { changes.push_back(fmt::format("{} {}", name, value)); });
    };
    watch(User().IsSoundChanged, "sound");
    watch(User().IsMusicChanged, "music");
    watch(User().IsAutolockChanged, "autolock");
    watch(User().IsVibrationChanged, "vibration");
    watch(User().HasAnyZendeskTicketsChanged, "tickets");
    watch(Game().TutorialCompletionStateChanged, "zoom");
    // The first pass repeats the starting values and stays silent but for the ticket flag; the
    // second flips them. Autolock and zoom start as false, hence the negation. The ticket flag
    // ignores the second pass, so once true it stays true.
    for (const bool value : {true, false}) {
        User().SetIsSound(value);
        User().SetIsMusic(value);
        User().SetIsAutolock(!value);
        User().SetIsVibration(value);
        Game().SetIsZoomTutorialCompleted(!value);
        User().SetHasAnyZendeskTickets(value);
    }
    User().SetInterstitialCount(4);
    EXPECT_THAT(changes, ElementsAre("tickets true", "sound false", "music false", "autolock true", "vibration false",
                                     "zoom true"));

    RestartGameData();
    EXPECT_FALSE(User().IsSound());
    EXPECT_TRUE(User().HasAnyZendeskTickets());
    EXPECT_EQ(User().InterstitialCount(), 4);
    EXPECT_TRUE(Game().IsZoomTutorialCompleted());
}

TEST_F(Profiles, AdFreeTimeAddsUpSurvivesARestartAndEnds) {
    std::vector<bool> changes;
    const auto watch = [&] {
        User().IsAdsEnabledChanged.Subscribe(this, [&](bool isEnabled) { changes.push_back(isEnabled); });
    };
    watch();
    EXPECT_TRUE(User().IsAdsEnabled());
    // The second extension is added to the time left, 30 + 15 = 45. Each one announces false, even
    // though ads were already off at the second.
    User().ExtendAdFreeTime(TimeSpan::FromMinutes(30));
    User().ExtendAdFreeTime(TimeSpan::FromMinutes(15));
    EXPECT_EQ(User().AdFreeTimeRemaining(), TimeSpan::FromMinutes(45));

    RestartGameData();
    watch();
    EXPECT_FALSE(User().IsAdsEnabled());
    EXPECT_FALSE(User().IsAdsDisabledPermanent());
    Clock::Skip(TimeSpan::FromMinutes(45));
    // After the skip the game has to run on for the end of the period to be noticed and announced.
    RunFor(3);
    EXPECT_THAT(changes, ElementsAre(false, false, true));

    User().DisableAdsPermanently();
    EXPECT_THAT(changes, ElementsAre(false, false, true, false));
    RestartGameData();
    // The permanent and the timed switch are kept apart: after the restart only the first is set.
    EXPECT_TRUE(User().IsAdsDisabledPermanent());
    EXPECT_FALSE(User().IsAdsDisabledTimed());
}

TEST_F(Profiles, RemovingTheUsersDataDeletesAllThree) {
    Game().AddLevelsCompleted(GameMode::Default, 3);
    User().SetIsSound(false);
    int answers = 0;
    // Three answers are expected, one for each profile, and frames have to run before they are
    // counted.
    App().RemoveUserData.Raise({this, [&] { ++answers; }});
    RunFrames();

    EXPECT_EQ(answers, 3);
    EXPECT_THAT(FileNames(core::ApplicationUtils::SaveDirectory()),
                testing::Each(testing::Not(testing::HasSubstr("Profile"))));
    // The values in memory go back to their defaults too, without a restart; otherwise a later
    // save could bring the removed data back.
    EXPECT_EQ(Game().TotalLevelsCompleted(), 0u);
    EXPECT_TRUE(User().IsSound());
    EXPECT_TRUE(User().IsAdsEnabled());
    EXPECT_EQ(System().InstallVersion(), "");
}

}  // namespace
}  // namespace veltrix::game_data
