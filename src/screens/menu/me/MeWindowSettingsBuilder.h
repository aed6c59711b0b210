#pragma once

#include "screens/menu/me/MeTabFeatureConfig.h"
#include "screens/menu/options/OptionActions.h"

namespace veltrix::game_services {
class IAchievementsWrapper;
class IAwardsInitializer;
class ScreenTracker;
class SoundManager;
}  // namespace veltrix::game_services

namespace veltrix::screens {

class MeWindowController;

/// Row settings: copies, blocks and clean-up.
namespace ui_elements {
MeWindowElementSettingsPtr Clone(const MeWindowElementSettingsBase& element);
MeWindowElementSettingsPtr SetGroup(MeWindowElementSettingsPtr element, int groupId, int order);
/// Drops the row's actions, page and availability, so that a discarded row holds no services.
void Clear(MeWindowElementSettingsBase& element);
}  // namespace ui_elements

/// Builds the game's rows of the Me window anew for every opening, so that the window rebuilds them all.
class MeWindowSettingsBuilder {
public:
    static constexpr const char* kScreenId = "me";

    /// The services that the rows use, as the service container held them when the builder was made. The Menu scene
    /// keeps them for as long as its helper keeps the builder. Any may be absent: its steps are then skipped.
    struct Services {
        /// The profile, the app controller, the help desk, the store and the configuration groups, which the rows
        /// use through the actions that they share with the options window.
        option_actions::OptionServices Options;
        game_services::IAwardsInitializer* AwardsInitializer = nullptr;
        game_services::SoundManager* SoundManager = nullptr;
        game_services::ScreenTracker* ScreenTracker = nullptr;
        ui::IWindowsManager* WindowsManager = nullptr;
        game_services::IAchievementsWrapper* AchievementsWrapper = nullptr;
    };

    /// Takes its services from the service container.
    MeWindowSettingsBuilder(std::shared_ptr<const MeWindowElementsLibrary> elements,
                            std::shared_ptr<const MeWindowContentLibrary> content);
    ~MeWindowSettingsBuilder() { Dispose(); }
    MeWindowSettingsBuilder(const MeWindowSettingsBuilder&) = delete;
    MeWindowSettingsBuilder& operator=(const MeWindowSettingsBuilder&) = delete;

    MeWindowElementsSettings GetSettings(MeWindowController& controller);
    void Dispose();

private:
    void ClearCache();

    std::shared_ptr<const MeWindowElementsLibrary> _elements;
    std::shared_ptr<const MeWindowContentLibrary> _content;
    Services _services;
    MeWindowElementsSettings _settingsCache;
};

}  // namespace veltrix::screens
