/*
 * End-to-end tests of which services the game's start-up binds in the project context, and in what
 * state. The fixture starts the game at the first command, or a test calls Launch itself once its
 * options or settings are in place, as start-up reads them. Each test then takes services from
 * ProjectContext by their type and checks them directly, beside what the driver's commands answer.
 * The later tests tell a real service from its dummy by a dynamic cast, so they depend on the
 * concrete class that is bound, not only on the interface.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "GameTest.h"
#include "app/context/FeatureListener.h"
#include "app/context/VeltrixContext.h"
#include "app/features/TournamentsFacade.h"
#include "core/container/ProjectContext.h"
#include "game_data/inventory/ICurrencyIncomeAnalytics.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/features/IAwardsInitializer.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "game_services/features/IFullScreenOfferService.h"
#include "game_services/features/ITournamentsFacade.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/notifications/LocalNotificationScheduler.h"
#include "platform/ads/IAdsManager.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/offers/IOfferRotationService.h"
#include "sound/PlaybackController.h"

namespace veltrix::test {

namespace {

using core::ProjectContext;

using GameServicesTest = GameTest;

TEST_F(GameServicesTest, TheRootContextStartsThemAll) {
    // This first command also launches the game, and the three seconds let the features finish
    // initializing.
    Do("wait 3");
    EXPECT_TRUE(ProjectContext::Require<app::FeatureListener>().IsInitialized());
    game_data::ReportCoinsIncome("game_finish", 5);
    EXPECT_NE(Do("events").dump().find("g_got_game_currency"), std::string::npos);

    ProjectContext::Require<game_services::LocalNotificationScheduler>().RequestPermissions();
    Do("wait 0.2");
    Do("background");
    // The daily challenge's seven reminders among them; the Spring Festival begins an hour later.
    const Json scheduled = Do("native Notifications {}")["state"]["scheduled"];
    // The count holds for the fixture's fixed start, 14 March 2026 at 12:00; another date can
    // bring other reminders into range. A failure prints the whole schedule.
    EXPECT_EQ(scheduled.size(), 17u) << scheduled.dump(1);
    Do("foreground");
    // Coming back empties the schedule, so reminders are pending only while the player is away.
    EXPECT_TRUE(Do("native Notifications {}")["state"]["scheduled"].empty());

    // The music plays from the start, and the preference silences it.
    using sound::PlaybackController;
    EXPECT_EQ(PlaybackController::GetPlayingSounds(game_services::kMusicPlaylist), 1);
    // No frame runs between the change and the check, so the preference has to reach the sound
    // within the call itself.
    ProjectContext::Require<game_data::UserProfileManager>().SetIsMusic(false);
    EXPECT_TRUE(PlaybackController::MusicMute());
    ProjectContext::Require<game_data::UserProfileManager>().SetIsMusic(true);
    EXPECT_FALSE(PlaybackController::MusicMute());

    const auto& sounds = ProjectContext::Require<game_services::SoundManager>();
    ProjectContext::Require<game_data::UserProfileManager>().SetIsSound(false);
    EXPECT_TRUE(sounds.SoundMute());
    ProjectContext::Require<game_data::UserProfileManager>().SetIsSound(true);
    EXPECT_FALSE(sounds.SoundMute());
    // The sound preference was switched back on just above, so the mute seen after the wait comes
    // from the video and not from the preference. Without a video that check would mean nothing,
    // hence the assertion.
    ASSERT_TRUE(ProjectContext::Require<platform::IAdsManager>().ShowRewardedVideo("game_hint"));
    Do("wait 0.2");
    EXPECT_TRUE(sounds.SoundMute());
}

// The bootstrap presents its first frame and binds the root context in the next, with the splash's callback.
TEST_F(GameServicesTest, TheRootContextIsBoundInTheFrameAfterTheFirst) {
    // Single steps, since a timed wait would run past the frame in which the binding happens. The
    // first call launches the game too.
    GetDriver().Step();
    EXPECT_EQ(ProjectContext::TryGetInstance<app::VeltrixContext>(), nullptr);
    GetDriver().Step();
    EXPECT_NE(ProjectContext::TryGetInstance<app::VeltrixContext>(), nullptr);
    EXPECT_NE(ProjectContext::TryGetInstance<app::FeatureListener>(), nullptr);
}

// The remote switches turn features off, not their bindings: the splash still comes, with the built-in tournaments
// idle and, without in-app mode, no store front and the dummy offers.
TEST_F(GameServicesTest, RemoteSwitchesOffLeaveTheFeaturesBoundAndTheStartUpWhole) {
    options.host.configFile = Folder() / "config.json";
    // The stream is a temporary: it closes at the end of this statement, so the file is complete
    // before Launch.
    std::ofstream(options.host.configFile) << R"({"tournaments_enabled": 0, "inapps": {"noads_style": 0}})";
    Launch();
    GetDriver().WaitUntil(
        [] {
            // The first frames have no root context yet, so the listener may still be null while
            // the driver waits.
            const auto* const features = ProjectContext::GetInstance<app::FeatureListener>();
            return features && features->IsInitialized();
        },
        "all features");

    // The cast succeeds only for the real facade: the switch leaves it bound but disabled, where a
    // missing setting would bind the dummy instead.
    auto* const tournaments =
        dynamic_cast<app::TournamentsFacade*>(&ProjectContext::Require<game_services::ITournamentsFacade>());
    ASSERT_NE(tournaments, nullptr);
    EXPECT_FALSE(tournaments->IsEnabled());
    EXPECT_EQ(tournaments->PopUpProvider(), nullptr);
    EXPECT_NE(
        dynamic_cast<screens::DummyOfferRotationService*>(&ProjectContext::Require<screens::IOfferRotationService>()),
        nullptr);
    EXPECT_NE(dynamic_cast<game_services::DummyFullScreenOfferService*>(
                  &ProjectContext::Require<game_services::IFullScreenOfferService>()),
              nullptr);
    EXPECT_EQ(ProjectContext::GetInstance<screens::StoreFrontController>(), nullptr);
    Do("until game_screen");
}

// A root context without the live-ops features' settings binds their dummies, and the game still starts and plays.
TEST_F(GameServicesTest, FeaturesWithoutTheirSettingsAreBoundAsTheirDummiesAndTheGameStillStarts) {
    // The settings are static and outlive the game and the test, so the shipped ones are copied
    // before they are changed.
    const app::VeltrixContext::FeatureSettings shipped = app::VeltrixContext::sFeatureSettings;
    app::VeltrixContext::sFeatureSettings = {
        .tournaments = false, .dailyChallenge = false, .events = false, .awards = false};
    // Puts the settings back even when a refused command throws or the wait fails; otherwise later
    // tests in the same process would start with the dummies. It runs before the fixture closes
    // the game.
    struct Restore {
        app::VeltrixContext::FeatureSettings settings;
        ~Restore() { app::VeltrixContext::sFeatureSettings = settings; }
    } restore{shipped};
    Launch();
    GetDriver().WaitUntil(
        [] {
            const auto* const features = ProjectContext::GetInstance<app::FeatureListener>();
            return features && features->IsInitialized();
        },
        "all features");
    using namespace game_services;
    // A pointer cast gives null for any other class, so each line proves which implementation was
    // bound.
    EXPECT_NE(dynamic_cast<DummyTournamentsFacade*>(&ProjectContext::Require<ITournamentsFacade>()), nullptr);
    EXPECT_NE(dynamic_cast<DummyDailyChallengeFacade*>(&ProjectContext::Require<IDailyChallengeFacade>()), nullptr);
    EXPECT_NE(dynamic_cast<DummyEventsCoreFacade*>(&ProjectContext::Require<IEventsCoreFacade>()), nullptr);
    EXPECT_NE(dynamic_cast<DummyAwardsInitializer*>(&ProjectContext::Require<IAwardsInitializer>()), nullptr);
    Do("until game_screen");
    // Winning a level shows that play, too, gets by with the dummies.
    Do("solve");
    Do("until win_screen");
}

}  // namespace

}  // namespace veltrix::test
