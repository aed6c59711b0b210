#pragma once

#include <optional>

#include "app/scenes/SceneStage.h"
#include "core/container/SceneContext.h"
#include "screens/menu/me/MeTabFeatureConfig.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::app {

/// What the Menu scene is given besides its stage.
struct MenuSceneContent {
    /// The Me tab's, with the white game-screen theme and with any other; without one the tab stays hidden.
    std::optional<screens::MeTabFeatureConfig> meTabFeatureConfig;
    std::optional<screens::MeTabFeatureConfig> meTabFeatureConfigColored;
    /// The rewarded-ad screens' templates, used in in-app mode only.
    ui::UiSceneSettingsPtr rewardedUiSettings;

    /// The game's own.
    static MenuSceneContent BuiltIn();
};

/// The services of the main menu and its tabs.
class MenuSceneContext final : public core::SceneContext {
public:
    explicit MenuSceneContext(SceneStage stage, MenuSceneContent content = MenuSceneContent::BuiltIn())
        : _stage(std::move(stage)), _content(std::move(content)) {}

private:
    void InitContainer() override;
    void BindMeTab();

    SceneStage _stage;
    MenuSceneContent _content;
};

}  // namespace veltrix::app
