#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/features/TournamentsFacade.h"
#include "engine/base/Problems.h"
#include "game_services/modes/GameModeController.h"
#include "liveops/tournaments/TournamentsController.h"
#include "screens/store/rewarded/RewardedThemeSettingOverride.h"
#include "support/engine/EngineTest.h"
#include "themes/Palette.h"
#include "themes/catalog/BuiltInThemes.h"
#include "ui/widgets/framework/WidgetData.h"
#include "ui/widgets/framework/WidgetSelectionHelper.h"

// The parts of the tournaments' facade that stand without the running game.
namespace veltrix::app {
namespace {

TEST(TournamentsFacadeTest, TheWinScreenWidgetIsChosenAsForACoreLevelUntilTheProviderIsDisposed) {
    std::vector<int32_t> asked;
    auto pair = std::make_shared<widgets::QuilWidgetDataPair>();
    TournamentsWidgetProvider provider(7, [&](int32_t mode) {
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

TEST(TournamentsFacadeTest, TheShippedWidgetSetupOffersPromoProgressAndLockedWidgetsAsForACoreLevel) {
    using widgets::WidgetSelectionHelper;
    using enum WidgetSelectionHelper::WidgetType;
    const widgets::QuilWidgetSetup setup = TournamentsFeatureConfig{.SceneSettings = nullptr}.WidgetSetupData.ToSetup();
    const int core = static_cast<int>(game_data::GameMode::Default);
    EXPECT_EQ(WidgetSelectionHelper::GetWidgetType(&setup, core, false, false), Promo);
    EXPECT_EQ(WidgetSelectionHelper::GetWidgetType(&setup, core, true, false), Progress);
    EXPECT_EQ(WidgetSelectionHelper::GetWidgetType(&setup, core, true, true), Locked);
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

// The module's popup waits in the game's slot until a screen takes it: the slot's listener hears the request, a
// cancel leaves nothing pending, and the slot belongs to the controller that it was made over.
TEST(TournamentsFacadeTest, AModulesPopupRequestWaitsInItsControllersSlotUntilCancelled) {
    using tournaments::TournamentsRequestedPopupType;
    tournaments::TournamentsController controller;
    game_services::GameModeController modes(nullptr);
    TournamentsUiAdapter adapter(modes, controller);
    TournamentsPopupSlot& slot = adapter.Slot;
    EXPECT_EQ(slot.Controller(), &controller);
    EXPECT_EQ(slot.PendingPopupType(), std::nullopt);

    std::vector<TournamentsRequestedPopupType> heard;
    Object listener;
    slot.OnRequestToShowPopup = {&listener, [&heard](TournamentsRequestedPopupType type) { heard.push_back(type); }};
    adapter.RequestShowPopUp(TournamentsRequestedPopupType::EventEnded);
    adapter.RequestShowPopUp(TournamentsRequestedPopupType::Promo);
    EXPECT_EQ(slot.PendingPopupType(), TournamentsRequestedPopupType::Promo);
    EXPECT_EQ(heard, (std::vector{TournamentsRequestedPopupType::EventEnded, TournamentsRequestedPopupType::Promo}));
    // Not started, the controller has no screen to show it on.
    EXPECT_FALSE(slot.TryShowPendingPopup());
    EXPECT_FALSE(slot.CurrentTournamentHasAchievements());

    adapter.CancelRequestShowPopup();
    EXPECT_EQ(slot.PendingPopupType(), std::nullopt);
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

using ThemeOverridesTest = test::EngineTest;

// The game's colours for a module it restyles come first, and the module's own setting answers what they lack, as one
// setting; without the module's setting the game's stands alone.
TEST_F(ThemeOverridesTest, TheGamesColoursStandOverEachRestyledModulesOwnSetting) {
    using Override = void (*)(themes::ThemeSettings&);
    const struct {
        Override apply;
        std::string setting;
        std::string gamesKey;
        Color gamesColor;
        std::string modulesKey;
        Color shippedModuleColor;
    } cases[] = {
        {&OverrideTournamentsTheme, "Tournaments", "tn_promo_gradient_top", Color::Hex(0x9461EA), "tn_main",
         Color::Hex(0x7B5CF0)},
        {&screens::OverrideRewardedTheme, "Rewarded", "rw_main", palette::kBlue, "rw_counter_bottom", palette::kInk},
    };
    for (const auto& [apply, setting, gamesKey, gamesColor, modulesKey, shippedModuleColor] : cases) {
        SCOPED_TRACE(setting);
        themes::ThemeSettings theme{
            .settings = {themes::ParseThemeTable("", fmt::format(R"({{"settingName": "{}", "colors": {{"{}": "#000000",
                                            "{}": "#FFFFFF"}}}})",
                                                                 setting, gamesKey, modulesKey))}};
        apply(theme);
        ASSERT_EQ(theme.settings.size(), 1u);
        EXPECT_EQ(theme.settings[0].settingName, setting + ".Override");
        EXPECT_EQ(theme.settings[0].colors.at(gamesKey), gamesColor);
        EXPECT_EQ(theme.settings[0].colors.at(modulesKey), Color::White());

        themes::ThemeSettings none;
        apply(none);
        ASSERT_EQ(none.settings.size(), 1u);
        EXPECT_EQ(none.settings[0].settingName, "Empty.Override");

        const auto shipped = themes::LoadBuiltInThemes(apply);
        EXPECT_EQ(shipped->GetColor(0, gamesKey), gamesColor);
        EXPECT_EQ(shipped->GetColor(0, modulesKey), shippedModuleColor);
        EXPECT_TRUE(Problems::All().empty()) << "no key is in two settings";
    }
}

}  // namespace
}  // namespace veltrix::app
