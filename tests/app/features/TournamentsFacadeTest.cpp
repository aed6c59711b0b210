#include <gtest/gtest.h>

#include "app/features/TournamentsFacade.h"
#include "engine/base/Problems.h"
#include "support/engine/EngineTest.h"
#include "themes/catalog/BuiltInThemes.h"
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

// A window is found by the first template whose view is of its type or derives from it: a base listed after a view
// derived from it would open as that view, as the calibration screen opened as an empty leaderboards screen.
TEST(TournamentsFacadeTest, EachWindowAndPopupOpensFromItsOwnTemplate) {
    const ui::UiSceneSettingsPtr settings = TournamentsSceneSettings();
    for (const bool isTablet : {false, true}) {
        for (const ui::UiTemplate& window : settings->GetAllView(isTablet)) {
            EXPECT_EQ(settings->GetView(window.Type(), isTablet, ui::QuilScreenOrientation::Everything).Type(),
                      window.Type())
                << window.Type().Name();
        }
        for (const ui::UiTemplate& popup : settings->GetAllVc(isTablet)) {
            EXPECT_EQ(settings->GetViewController(popup.Type(), isTablet).Type(), popup.Type()) << popup.Type().Name();
        }
    }
}

using TournamentsThemeTest = test::EngineTest;

// The game's colours for the module come first, and the module's own setting answers what they lack, as one setting.
TEST_F(TournamentsThemeTest, TheGamesTournamentsColoursStandOverTheModulesOwnSetting) {
    themes::ThemeSettings theme{.settings = {themes::ParseThemeTable("", R"({"settingName": "Tournaments",
        "colors": {"tn_promo_gradient_top": "#000000", "tn_main": "#FFFFFF"}})")}};
    OverrideTournamentsTheme(theme);
    ASSERT_EQ(theme.settings.size(), 1u);
    EXPECT_EQ(theme.settings[0].settingName, "Tournaments.Override");
    EXPECT_EQ(theme.settings[0].colors.at("tn_promo_gradient_top"), Color::Hex(0x9461EA));
    EXPECT_EQ(theme.settings[0].colors.at("tn_main"), Color::White());

    const auto shipped = themes::LoadBuiltInThemes(&OverrideTournamentsTheme);
    EXPECT_EQ(shipped->GetColor(0, "tn_promo_gradient_top"), Color::Hex(0x9461EA));
    EXPECT_EQ(shipped->GetColor(0, "tn_main"), Color::Hex(0x7B5CF0));
    EXPECT_TRUE(Problems::All().empty()) << "no key is in two settings";
}

}  // namespace
}  // namespace veltrix::app
