/*
 * Keeps an ordered list of providers and passes the settings of those that match a scene to that
 * scene's windows manager. Providers are asked during the call, so registering or removing one
 * does not touch a manager filled earlier.
 */
#include "game_services/scenes/ConfigurableSceneSettingsController.h"

namespace veltrix::game_services {

void ConfigurableSceneSettingsController::RegisterSceneSettingsProvider(
    std::shared_ptr<ISceneSettingsProvider> provider) {
    // A null or already listed pointer is ignored, so a provider registered twice contributes
    // once.
    if (provider && std::ranges::count(_providers, provider) == 0) _providers.push_back(std::move(provider));
}

void ConfigurableSceneSettingsController::RemoveSceneSettingsProvider(
    const std::shared_ptr<ISceneSettingsProvider>& provider) {
    std::erase(_providers, provider);
}

void ConfigurableSceneSettingsController::AddSceneSettings(ProjectScenes scene,
                                                           ui::IWindowsManager& windowsManager) const {
    for (auto& settings : SceneSettingsOf(scene)) windowsManager.AddUiSceneSettings(std::move(settings));
}

std::vector<ui::UiSceneSettingsPtr> ConfigurableSceneSettingsController::SceneSettingsOf(ProjectScenes scene) const {
    std::vector<ui::UiSceneSettingsPtr> found;
    for (const auto& provider : _providers) {
        if (std::ranges::count(provider->AvailableScenes(), scene) == 0) continue;
        // A provider may have nothing to give. Null is left out here, so callers need no check.
        if (auto settings = provider->Provide()) found.push_back(std::move(settings));
    }
    return found;
}

}  // namespace veltrix::game_services
