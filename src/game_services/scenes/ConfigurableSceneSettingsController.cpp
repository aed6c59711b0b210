#include "game_services/scenes/ConfigurableSceneSettingsController.h"

namespace veltrix::game_services {

void ConfigurableSceneSettingsController::RegisterSceneSettingsProvider(
    std::shared_ptr<ISceneSettingsProvider> provider) {
    if (provider && std::ranges::count(_providers, provider) == 0) _providers.push_back(std::move(provider));
}

void ConfigurableSceneSettingsController::RemoveSceneSettingsProvider(
    const std::shared_ptr<ISceneSettingsProvider>& provider) {
    std::erase(_providers, provider);
}

void ConfigurableSceneSettingsController::AddSceneSettings(ProjectScenes scene,
                                                           ui::IWindowsManager& windowsManager) const {
    for (const auto& provider : _providers) {
        if (std::ranges::count(provider->AvailableScenes(), scene) == 0) continue;
        if (auto settings = provider->Provide()) windowsManager.AddUiSceneSettings(std::move(settings));
    }
}

}  // namespace veltrix::game_services
