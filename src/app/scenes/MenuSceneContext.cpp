#include "app/scenes/MenuSceneContext.h"

#include "board/picture/RenderTextureCache.h"
#include "core/container/ProjectContext.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "screens/menu/me/MeWindowHelper.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::app {

using namespace game_services;
using core::ProjectContext;

void MenuSceneContext::InitContainer() {
    if (auto* boardTexture = ProjectContext::GetInstance<board::RenderTextureCache>()) boardTexture->Release();
    _stage.cameraSetter.Apply();
    _stage.ListenToBackKey();
    _stage.InitializeWindows();
    BindWithImplementation<ui::IWindowsManager>(_stage.windows);

    BindNew<screens::TabBarHelper>(screens::TabBarConfig{}, std::make_shared<screens::MainMenuTabBarClickHandler>());
    BindNew<screens::MeWindowHelper>(screens::MeTabFeatureConfig::Default());
    // The tab appears only once its window can be opened.
    ProjectContext::AddCallback<screens::MeWindowHelper>(
        {this, [](screens::MeWindowHelper&) {
             if (auto* tabBar = ProjectContext::GetInstance<screens::TabBarHelper>()) tabBar->SetAllowMeTab(true);
         }});

    ProjectContext::Require<ConfigurableSceneSettingsController>().AddSceneSettings(ProjectScenes::Menu,
                                                                                    *_stage.windows);
}

}  // namespace veltrix::app
