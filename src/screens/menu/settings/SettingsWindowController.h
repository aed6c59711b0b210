#pragma once

#include "screens/menu/options/TableWindow.h"

namespace veltrix::screens {

enum class SettingsButtonType : int32_t { Undefined, Sound, Music, AutoLock, Vibration };

/// The four switches, kept in step with the player's profile while they are shown.
class SettingsTableContent final : public TableWindowContent {
public:
    static ui::Element Template();

    void ShowLogic() override;
    void HideLogic() override;

private:
    void OnItemClickInternal(TableItem type) override;

    std::optional<Object> _followingProfile;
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
