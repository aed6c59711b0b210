#pragma once

#include <vector>

#include "game_services/scenes/SceneHelper.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::game_services {

class ISceneSettingsProvider {
public:
    virtual ~ISceneSettingsProvider() = default;

    virtual const std::vector<ProjectScenes>& AvailableScenes() const = 0;
    /// May be null.
    virtual ui::UiSceneSettingsPtr Provide() = 0;
};

class DefaultSceneSettingsProvider final : public ISceneSettingsProvider {
public:
    DefaultSceneSettingsProvider(std::vector<ProjectScenes> scenes, ui::UiSceneSettingsPtr sceneSettings)
        : _scenes(std::move(scenes)), _sceneSettings(std::move(sceneSettings)) {}

    const std::vector<ProjectScenes>& AvailableScenes() const override { return _scenes; }
    ui::UiSceneSettingsPtr Provide() override { return _sceneSettings; }

private:
    std::vector<ProjectScenes> _scenes;
    ui::UiSceneSettingsPtr _sceneSettings;
};

/// Lets features add their window templates to a scene that does not know them.
class ConfigurableSceneSettingsController final : public Object {
public:
    /// It counts from the next load of its scenes.
    void RegisterSceneSettingsProvider(std::shared_ptr<ISceneSettingsProvider> provider);
    void RemoveSceneSettingsProvider(const std::shared_ptr<ISceneSettingsProvider>& provider);

    void AddSceneSettings(ProjectScenes scene, ui::IWindowsManager& windowsManager) const;
    /// What the providers of that scene give, in their order.
    std::vector<ui::UiSceneSettingsPtr> SceneSettingsOf(ProjectScenes scene) const;

private:
    std::vector<std::shared_ptr<ISceneSettingsProvider>> _providers;
};

}  // namespace veltrix::game_services
