#pragma once

#include "core/container/IKUnload.h"
#include "core/container/KInitializeBase.h"
#include "screens/menu/me/MeTabFeatureConfig.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::game_services {
class ConfigurableSceneSettingsController;
class ISceneSettingsProvider;
}  // namespace veltrix::game_services

namespace veltrix::screens {

class MeWindowAppStateSender;
class TabBarHelper;

/// The Menu scene's service that opens the Me window. It does nothing once unloaded.
class MeWindowHelper final : public core::KInitializeBase, public core::IKUnload {
public:
    explicit MeWindowHelper(MeTabFeatureConfig featureConfig);
    ~MeWindowHelper() override;

    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override;

    /// Not as a popup; a null transition is the window's own animation.
    void OpenMeWindow(ui::IWindowsManager& windows, ui::TransitionPtr transition = {});

private:
    void OnInitialize() override;

    MeTabFeatureConfig _featureConfig;
    Ref<TabBarHelper> _tabBarHelper;
    std::shared_ptr<MeWindowAppStateSender> _meAppStateSender;
    Ref<game_services::ConfigurableSceneSettingsController> _sceneSettingsController;
    std::shared_ptr<game_services::ISceneSettingsProvider> _sceneSettingsProvider;
    bool _isUnloaded = false;
};

}  // namespace veltrix::screens
