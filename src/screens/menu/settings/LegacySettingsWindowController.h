#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "screens/menu/options/OptionsWindowController.h"
#include "screens/menu/settings/SettingsWindowController.h"

namespace veltrix::screens {

/// The switches above the option rows, in one scroll.
class LegacySettingsContentWrap final : public OptionsTableContentWrap {
public:
    /// Keeps the lists 24 apart, as their own margins are inside them.
    static constexpr float kSpacing = TableWindowContentBase::kTablesSpacing - 2 * TableWindowContentBase::kListMargin;

    static ui::Element Template();

    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override;
    void OnOrientationChanged() override;
    void MarkLayoutDirty() override;
    void ApplyRegionCustomizedView(platform::QuilRegion region, bool updateImmediately) override;
    void OnRegionHasChanged(platform::QuilRegion region) override;

    Ref<SettingsTableContent> _settingsContent;
    Ref<Node> _scrollContentRect;
    float _spacing = kSpacing;

private:
    void LateUpdate() override;
    void UpdatePositions();
};

class LegacySettingsWindowView final : public TableWindowView {
public:
    static ui::Element Template();
};

/// What the legacy settings window is opened with: nothing. Any two are equal, and hash as their type does.
struct LegacySettingsData {
    bool operator==(const LegacySettingsData&) const = default;
    std::string ToString() const { return "Data { }"; }
};

/// The switches and the option rows together. No screen opens it; the game scene keeps the screen awake under it.
class LegacySettingsWindowController final : public OptionsWindowControllerBase<LegacySettingsWindowView>,
                                             public ui::IOpen<LegacySettingsData> {
public:
    LegacySettingsWindowController();

    std::string ScreenId() const override;
    void Open(LegacySettingsData data) override;

private:
    std::string LockName() const override { return "LegacySettingsWindowController"; }
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnAutolockChanged(bool isOn);
    void OnLegacyItemClick(TableItem item);

    game_data::UserProfileManager* _userProfileManager = nullptr;
};

}  // namespace veltrix::screens

template <>
struct std::hash<veltrix::screens::LegacySettingsData> {
    size_t operator()(const veltrix::screens::LegacySettingsData&) const noexcept {
        return std::hash<std::type_index>{}(typeid(veltrix::screens::LegacySettingsData));
    }
};
