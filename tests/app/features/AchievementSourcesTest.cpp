#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/features/EventsCoreFacade.h"
#include "app/features/TournamentsFacade.h"
#include "liveops/events/SubControllerPublicApi.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "platform/game_service/AchievementSeries.h"
#include "screens/win/achievements/kinds/EventParticipateAchievement.h"
#include "support/storage/StorageFixture.h"

// The sources that the game binds for the achievements, over the features' own objects.
namespace veltrix::app {
namespace {

using testing::ElementsAre;

class AchievementSourcesTest : public test::StorageFixture {};

// The framework's events carry the type and segment too; the achievements hear the id alone, and an info list only
// once the framework has one.
TEST_F(AchievementSourcesTest, TheEventsFrameworksLaunchesAndFinishesReachTheSourceById) {
    EventsCoreFacade facade(EventsCoreFeatureConfig{});
    events::EventsPublicApiEvents& api = facade.PublicApi()->Events();
    std::vector<std::string> heard;
    Object listener;
    {
        EventsAchievementSource source(api);
        source.EventLaunched.Subscribe(&listener,
                                       [&heard](uint32_t id) { heard.push_back(fmt::format("launched {}", id)); });
        source.EventFinished.Subscribe(&listener,
                                       [&heard](uint32_t id) { heard.push_back(fmt::format("finished {}", id)); });

        api.EventLaunched.Raise(108, 7, 3);
        api.EventFinished.Raise(101, 9, 0);
        EXPECT_THAT(heard, ElementsAre("launched 7", "finished 9"));
        EXPECT_EQ(source.GetEventPlayInfos(), std::nullopt);
    }
    // Gone, the source has left the framework's events.
    EXPECT_FALSE(api.EventLaunched.HasSubscribers());
    EXPECT_FALSE(api.EventFinished.HasSubscribers());
}

// Each tournament that finishes counts once toward the events joined, whichever of the two ends first.
TEST_F(AchievementSourcesTest, AFinishedTournamentCountsOnceTowardTheEventsJoined) {
    auto controller = std::make_unique<tournaments::TournamentsController>();
    auto source = std::make_unique<TournamentsAchievementSource>(*controller);
    screens::EventParticipateAchievement joined(platform::achievement_series::kEventsJoined.Ids(),
                                                {.tournaments = source.get()}, Storage());
    ASSERT_EQ(joined.CurrentValue(), 0);

    for (const char* id : {"spring", "spring", "summer"}) {
        controller->OnTournamentFinished.Raise(tournaments::TournamentFinishedInfo{.TournamentId = id, .Rank = 2});
    }
    EXPECT_EQ(joined.CurrentValue(), 2);

    source.reset();
    EXPECT_FALSE(controller->OnTournamentFinished.HasSubscribers());
    // The module going first leaves the source nothing to leave.
    source = std::make_unique<TournamentsAchievementSource>(*controller);
    controller.reset();
    source.reset();
}

}  // namespace
}  // namespace veltrix::app
