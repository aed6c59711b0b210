#include "app/scenes/MenuSceneContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/theme/GameScreenThemeProvider.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "screens/menu/me/MeWindowHelper.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "screens/store/rewarded/popup/RewardedPopupVc.h"
#include "support/core/TestContext.h"
#include "support/game_data/GameDataFixture.h"
#include "support/localization/BuiltInStrings.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::app {
namespace {

/// The game's data with the given configuration, the services that the menu scene asks for, and its stage.
class MenuSceneContextTest : public test::GameDataFixture {
protected:
    void StartMenu(std::string_view config, MenuSceneContent content) {
        StartGameData(config);
        test::TestContext& context = test::TestContext::Get();
        context.BindNew<game_data::GameScreenThemeProvider>(core::ProjectContext::Require<game_data::ConfigGroups>());
        context.BindNew<game_services::ConfigurableSceneSettingsController>();
        _strings.emplace();
        const SceneStage stage = SceneStage::Create();
        _windows = stage.windows;
        Node::Create("SceneContext")->AddComponent<MenuSceneContext>(stage, std::move(content));
        RunFrames(2);
    }

    /// Whether the windows can make a rewarded-ad popup.
    bool OffersRewardedScreens() const {
        return _windows->ReplaceViewController<screens::RewardedPopupVc>(
            ui::UiTemplate::Of<screens::RewardedPopupVc>(&screens::RewardedPopupVc::Template), false);
    }

    std::optional<test::BuiltInStrings> _strings;
    Ref<ui::WindowsManager> _windows;
};

struct MenuCase {
    const char* name;
    std::string_view config;
    bool hasWhiteConfig;
    bool offersRewarded;
};

void PrintTo(const MenuCase& menu, std::ostream* out) {
    *out << menu.name;
}

class MenuSceneContextCaseTest : public MenuSceneContextTest, public testing::WithParamInterface<MenuCase> {};

// The rewarded-ad screens come in in-app mode only; the Me tab is bound with the white theme's config and only when
// there is one, and it is then allowed.
TEST_P(MenuSceneContextCaseTest, TheRewardedScreensComeInAppOnlyAndTheMeTabWithTheWhiteThemesConfig) {
    const MenuCase& menu = GetParam();
    MenuSceneContent content = MenuSceneContent::BuiltIn();
    if (!menu.hasWhiteConfig) {
        content.meTabFeatureConfigColored = content.meTabFeatureConfig;
        content.meTabFeatureConfig.reset();
    }
    StartMenu(menu.config, std::move(content));
    EXPECT_EQ(OffersRewardedScreens(), menu.offersRewarded);
    EXPECT_EQ(core::ProjectContext::TryGetInstance<screens::MeWindowHelper>() != nullptr, menu.hasWhiteConfig);
    EXPECT_EQ(screens::TabBarHelper::AllowMeTab(), menu.hasWhiteConfig);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuSceneContextCaseTest,
    testing::Values(MenuCase{"InAppWithTheWhiteConfig", R"({"inapps": {"noads_style": 1}})", true, true},
                    MenuCase{"NoInAppWithTheColouredConfigOnly", R"({"inapps": {"noads_style": 0}})", false, false}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veltrix::app
