/*
 * Opens the Me window on request and keeps a provider of scene settings registered for the Menu
 * scene from initialization to unloading. Each opening builds a fresh settings record around one
 * app state sender, which is made at the first opening and shared by the later ones. Unloading
 * lets go of the provider and blocks further openings.
 */
#include "screens/menu/me/MeWindowHelper.h"

#include "core/container/ProjectContext.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "game_services/ui/GlobalUIUpdateNotifier.h"
#include "screens/menu/me/MeWindowAppStateSender.h"
#include "screens/menu/me/MeWindowController.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::screens {

using core::ProjectContext;
using namespace game_services;

MeWindowHelper::MeWindowHelper(MeTabFeatureConfig featureConfig) : _featureConfig(std::move(featureConfig)) {
    DependsOn<TabBarHelper>();
}

MeWindowHelper::~MeWindowHelper() = default;

void MeWindowHelper::OnInitialize() {
    if (_isUnloaded) return;
    _tabBarHelper = ProjectContext::GetInstance<TabBarHelper>();
    _sceneSettingsController = ProjectContext::GetInstance<ConfigurableSceneSettingsController>();
    // Both parts are optional: without the controller or the configured settings no provider is
    // made, and `Unload` then has none to remove.
    if (_sceneSettingsController && _featureConfig._sceneSettings) {
        _sceneSettingsProvider = std::make_shared<DefaultSceneSettingsProvider>(std::vector{ProjectScenes::Menu},
                                                                                _featureConfig._sceneSettings);
        _sceneSettingsController->RegisterSceneSettingsProvider(_sceneSettingsProvider);
    }
    SetInitialized();
}

void MeWindowHelper::Unload() {
    // A call before initialization leaves even the flag unset. A second call returns here, so the
    // sender is unloaded and the provider removed only once.
    if (!IsInitialized() || _isUnloaded) return;
    if (_meAppStateSender) _meAppStateSender->Unload();
    if (_sceneSettingsController && _sceneSettingsProvider)
        _sceneSettingsController->RemoveSceneSettingsProvider(_sceneSettingsProvider);
    _isUnloaded = true;
}

void MeWindowHelper::OpenMeWindow(ui::IWindowsManager& windows, ui::TransitionPtr transition) {
    if (_isUnloaded) return;
    if (!_meAppStateSender) {
        _meAppStateSender = std::make_shared<MeWindowAppStateSender>(
            ProjectContext::GetInstance<SoundManager>(), _tabBarHelper.Get(),
            ProjectContext::GetInstance<GlobalUIUpdateNotifier>(), _featureConfig._meControlElements,
            _featureConfig._meWindowContent);
    }
    // Set at every opening, because the sender outlives one call and the next may come with
    // another windows manager.
    _meAppStateSender->WindowsManager = &windows;
    // Without the tab bar helper the template and the button list are both empty, and the window
    // goes without a tab bar.
    MeWindowSettings settings{
        .AppStateSender = _meAppStateSender,
        .TabBarPrefab = _tabBarHelper ? _tabBarHelper->DefaultTabBarTemplate() : ui::Element(),
        .ToastPrefab = _featureConfig._toastPrefab,
        .TabBarButtons = _tabBarHelper ? _tabBarHelper->CreateAllButtons(kit::TabBarButtonType::Empty)
                                       : std::vector<kit::TabBarButtonType>{},
        .ShouldReopenContent = _featureConfig._shouldReopenContent,
        .LayoutSettings = _featureConfig._layoutSettings,
        .ScreenId = {},
    };
    windows.Open<MeWindowController>(std::move(settings), std::move(transition), /*isPopup=*/false);
}

}  // namespace veltrix::screens
