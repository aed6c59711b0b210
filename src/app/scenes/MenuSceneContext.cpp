/*
 * Fills the container of the menu scene: it releases the board's texture, readies the stage's
 * camera, back key and windows, then binds the tab bar's helper and, where a configuration exists,
 * the Me tab's. The content struct holds the optional parts, and project-wide services decide
 * which are used: in-app mode for the rewarded screens, the game-screen theme for the tab.
 */
#include "app/scenes/MenuSceneContext.h"

#include "board/picture/RenderTextureCache.h"
#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/theme/GameScreenThemeProvider.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "screens/menu/me/MeWindowHelper.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "screens/store/rewarded/popup/RewardedPopupVc.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"

namespace veltrix::app {

using namespace game_services;
using core::ProjectContext;

MenuSceneContent MenuSceneContent::BuiltIn() {
    ui::DeviceTemplates rewarded{
        .viewControllers = {ui::UiTemplate::Of<screens::RewardedPopupVc>(&screens::RewardedPopupVc::Template)}};
    // The game has the white game-screen theme only, so the coloured Me tab is never needed.
    return {.meTabFeatureConfig = screens::MeTabFeatureConfig::Default(),
            .meTabFeatureConfigColored = std::nullopt,
            .rewardedUiSettings = std::make_shared<ui::UiSceneSettings>(rewarded, rewarded)};
}

void MenuSceneContext::InitContainer() {
    // The cache may not be bound, in which case there is nothing to release.
    if (auto* boardTexture = ProjectContext::GetInstance<board::RenderTextureCache>()) boardTexture->Release();
    _stage.cameraSetter.Apply();
    _stage.ListenToBackKey();
    const bool inApp = ProjectContext::Require<game_data::ConfigGroups>().InApps().IsInApp();
    // The rewarded settings must go in with this call, which adds them before it starts the
    // windows manager; null adds none.
    _stage.InitializeWindows(inApp ? _content.rewardedUiSettings : nullptr);
    BindWithImplementation<ui::IWindowsManager>(_stage.windows);

    BindNew<screens::TabBarHelper>(screens::TabBarConfig{}, std::make_shared<screens::MainMenuTabBarClickHandler>());
    BindMeTab();

    ProjectContext::Require<ConfigurableSceneSettingsController>().AddSceneSettings(ProjectScenes::Menu,
                                                                                    *_stage.windows);
}

void MenuSceneContext::BindMeTab() {
    const bool isWhite = ProjectContext::Require<game_data::GameScreenThemeProvider>().GameScreenTheme() ==
                         game_data::GameScreenTheme::white;
    std::optional<screens::MeTabFeatureConfig>& config =
        isWhite ? _content.meTabFeatureConfig : _content.meTabFeatureConfigColored;
    // With the built-in content and a theme other than white there is no configuration, so neither
    // the helper nor the callback is registered.
    if (!config) return;
    BindNew<screens::MeWindowHelper>(*config);
    // The tab appears only once its window can be opened.
    ProjectContext::AddCallback<screens::MeWindowHelper>(
        {this, [](screens::MeWindowHelper&) {
             // Looked up when the callback runs and not captured, so a missing tab bar is simply
             // passed over.
             if (auto* tabBar = ProjectContext::GetInstance<screens::TabBarHelper>()) tabBar->SetAllowMeTab(true);
         }});
}

}  // namespace veltrix::app
