#include <gtest/gtest.h>

#include "app/features/TournamentsFacade.h"
#include "ui/widgets/framework/WidgetData.h"

// The parts of the tournaments' facade that stand without the running game.
namespace veltrix::app {
namespace {

TEST(TournamentsFacadeTest, TheWinScreenWidgetIsChosenAsForACoreLevelUntilTheProviderIsDisposed) {
    std::vector<int32_t> asked;
    auto pair = std::make_shared<widgets::QuilWidgetDataPair>();
    TournamentsWinScreenWidgets provider(7, [&](int32_t mode) {
        asked.push_back(mode);
        return asked.size() == 2 ? nullptr : pair;
    });

    const auto widgets = provider.GetWidgetsData(game_data::GameMode::DailyChallenge);
    ASSERT_EQ(widgets.size(), 1u);
    EXPECT_EQ(widgets[0].priority, 7);
    EXPECT_EQ(widgets[0].widgetDataPair, pair);
    // No widget from the module, none on the screen.
    EXPECT_TRUE(provider.GetWidgetsData(game_data::GameMode::CorePreparation).empty());
    EXPECT_EQ(asked, (std::vector<int32_t>{0, 0}));

    provider.Dispose();
    EXPECT_TRUE(provider.GetWidgetsData(game_data::GameMode::Default).empty());
    EXPECT_EQ(asked.size(), 2u);
}

// The facade is built in whatever the remote says; until its controller starts, nothing may take it for a live feature.
TEST(TournamentsFacadeTest, AFacadeWhoseControllerHasNotStartedAnswersAsTheDummy) {
    TournamentsFacade facade(TournamentsFeatureConfig{.SceneSettings = nullptr});

    EXPECT_FALSE(facade.IsEnabled());
    EXPECT_EQ(facade.AwardsOption(), awards::ActiveOptions::None);
    EXPECT_EQ(facade.Controller(), nullptr);
    EXPECT_EQ(facade.PopUpProvider(), nullptr);
    EXPECT_FALSE(facade.HasActiveAndVisibleTournament());
}

}  // namespace
}  // namespace veltrix::app
