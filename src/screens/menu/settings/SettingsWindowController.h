#pragma once

#include "screens/menu/options/TableWindow.h"

namespace veltrix::game_data {
class UserProfileManager;
}

namespace veltrix::screens {

enum class SettingsButtonType : int32_t { Undefined, Sound, Music, AutoLock, Vibration };

/// The four switches, kept in step with the player's profile while they are shown.
class SettingsTableContent : public TableWindowContentBase {
public:
    static ui::Element Template();
    /// Its one table, for windows that stack it with more.
    static ui::Element Table();

    void OnInit(const std::any& data) override;
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override;

private:
    void OnItemClickInternal(TableItem type) override;
    void OnPreferenceChanged(SettingsButtonType type, bool isOn);
    void SubscribeToUserProfileManager();
    void UnsubscribeFromUserProfileManager();

    Ref<game_data::UserProfileManager> _userProfileManager;
    bool _isSubscribedToUserProfileManager = false;
};

class SettingsTableContentWrap : public TableContentWrap {
public:
    static ui::Element Template() { return TableContentWrap::Template(SettingsTableContent::Template()); }
};

/// The switches under a navigation bar.
class SettingsWindowView final : public TableWindowView {
public:
    static ui::Element Template();
};

/// The options window's page of switches.
class SettingsWindowController final : public OptionsPageController<SettingsWindowView> {
public:
    std::string ScreenId() const override;
};

}  // namespace veltrix::screens
