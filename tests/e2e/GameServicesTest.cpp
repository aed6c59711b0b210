#include <nlohmann/json.hpp>

#include "GameTest.h"
#include "app/context/FeatureListener.h"
#include "core/container/ProjectContext.h"
#include "game_data/inventory/ICurrencyIncomeAnalytics.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/notifications/LocalNotificationScheduler.h"
#include "platform/ads/IAdsManager.h"
#include "sound/PlaybackController.h"

namespace veltrix::test {

namespace {

using core::ProjectContext;

using GameServicesTest = GameTest;

TEST_F(GameServicesTest, TheRootContextStartsThemAll) {
    Do("wait 3");
    EXPECT_TRUE(ProjectContext::Require<app::FeatureListener>().IsInitialized());
    game_data::ReportCoinsIncome("game_finish", 5);
    EXPECT_NE(Do("events").dump().find("g_got_game_currency"), std::string::npos);

    ProjectContext::Require<game_services::LocalNotificationScheduler>().RequestPermissions();
    Do("wait 0.2");
    Do("background");
    // The daily challenge's seven reminders among them.
    EXPECT_EQ(Do("native Notifications {}")["state"]["scheduled"].size(), 17u);
    Do("foreground");
    EXPECT_TRUE(Do("native Notifications {}")["state"]["scheduled"].empty());

    // The music plays from the start, and the preference silences it.
    using sound::PlaybackController;
    EXPECT_EQ(PlaybackController::GetPlayingSounds(game_services::kMusicPlaylist), 1);
    ProjectContext::Require<game_data::UserProfileManager>().SetIsMusic(false);
    EXPECT_TRUE(PlaybackController::MusicMute());
    ProjectContext::Require<game_data::UserProfileManager>().SetIsMusic(true);
    EXPECT_FALSE(PlaybackController::MusicMute());

    const auto& sounds = ProjectContext::Require<game_services::SoundManager>();
    ProjectContext::Require<game_data::UserProfileManager>().SetIsSound(false);
    EXPECT_TRUE(sounds.SoundMute());
    ProjectContext::Require<game_data::UserProfileManager>().SetIsSound(true);
    EXPECT_FALSE(sounds.SoundMute());
    ASSERT_TRUE(ProjectContext::Require<platform::IAdsManager>().ShowRewardedVideo("game_hint"));
    Do("wait 0.2");
    EXPECT_TRUE(sounds.SoundMute());
}

}  // namespace

}  // namespace veltrix::test
