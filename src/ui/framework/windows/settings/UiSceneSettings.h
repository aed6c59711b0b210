#pragma once

#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::ui {

/// The templates for one class of device. Entries may be empty.
struct DeviceTemplates {
    /// Views of plain controllers.
    std::vector<UiTemplate> windows;
    std::vector<UiTemplate> viewControllers;
    std::vector<UiTemplate> uiTemplates;

    /// The first for that orientation, or else the first of that type.
    UiTemplate GetView(TypeKey type, QuilScreenOrientation orientation) const;
    UiTemplate GetViewController(TypeKey type) const;
    /// -1 when there is none.
    int FindViewControllerIndex(TypeKey type) const;
    int FindViewIndex(TypeKey type) const;
};

/// Templates for phones and for tablets. Each device falls back on the other's.
class UiSceneSettings : public UiSceneSettingsBase {
public:
    explicit UiSceneSettings(DeviceTemplates phone = {}, DeviceTemplates tablet = {})
        : _phone(std::move(phone)), _tablet(std::move(tablet)) {}

    UiTemplate GetViewController(TypeKey type, bool isTablet) override;
    using UiSceneSettingsBase::GetTemplate;
    UiTemplate GetTemplate(TypeKey type, bool isTablet) override;
    UiTemplate GetView(TypeKey type, bool isTablet, QuilScreenOrientation orientation) override;
    /// Only a template of exactly that type; the other two also replace one of a derived type.
    bool ReplaceTemplate(TypeKey type, const UiTemplate& replacement, bool isTablet) override;
    bool ReplaceViewController(TypeKey type, const UiTemplate& replacement, bool isTablet) override;
    bool ReplaceView(TypeKey type, const UiTemplate& replacement, bool isTablet) override;
    std::vector<UiTemplate> GetAllVc(bool isTablet) override;
    std::vector<UiTemplate> GetAllView(bool isTablet) override;
    std::vector<UiTemplate> GetAllTemplates(bool isTablet) override;

    /// Appends all of the other's templates. Accepts null.
    void CopyFrom(UiSceneSettingsBase* other);

private:
    DeviceTemplates& SetFor(bool isTablet) { return isTablet ? _tablet : _phone; }

    DeviceTemplates _phone;
    DeviceTemplates _tablet;
};

}  // namespace veltrix::ui
