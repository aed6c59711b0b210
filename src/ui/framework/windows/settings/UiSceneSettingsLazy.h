#pragma once

#include "ui/framework/windows/settings/UiSceneSettingsBase.h"
#include "ui/framework/windows/settings/ViewData.h"

namespace veltrix::ui {

/// The lazily loaded templates for one class of device. They are picked by type alone, whatever the orientation.
struct DeviceTemplatesLazy {
    std::vector<ViewDataWindow> views;
    std::vector<ViewDataWindowController> viewControllers;
    std::vector<ViewDataObject> objects;

    /// These load the one that they find.
    UiTemplate GetView(TypeKey type) const;
    UiTemplate GetViewController(TypeKey type) const;
    UiTemplate FindObject(TypeKey type) const;

    /// These load nothing; -1 when there is none.
    /// The orientation is not looked at: a lazy set has no mask to look at without loading.
    int FindViewIndex(TypeKey type, QuilScreenOrientation orientation = QuilScreenOrientation::Portrait) const;
    int FindViewControllerIndex(TypeKey type) const;
    int FindObjectIndex(TypeKey type) const;

    /// These load all.
    std::vector<UiTemplate> GetAllViews() const;
    std::vector<UiTemplate> GetAllVc() const;
    std::vector<UiTemplate> GetAllObjects() const;

    /// These set the template of the entry at `index` and leave its type and orientation as they were.
    void ReplaceViewController(const UiTemplate& replacement, int index) {
        viewControllers[index].SetView(replacement);
    }
    void ReplaceView(const UiTemplate& replacement, int index) { views[index].SetView(replacement); }
    void ReplaceObject(const UiTemplate& replacement, int index) { objects[index].SetView(replacement); }

    /// Records every entry's type and orientation anew from its template.
    void CollectData();
    void Clear() { *this = {}; }
};

/// Settings whose templates are loaded only when one is asked for. Each device falls back on the other's.
class UiSceneSettingsLazy : public UiSceneSettingsBase {
public:
    explicit UiSceneSettingsLazy(DeviceTemplatesLazy phone = {}, DeviceTemplatesLazy tablet = {})
        : _phone(std::move(phone)), _tablet(std::move(tablet)) {}

    UiTemplate GetViewController(TypeKey type, bool isTablet) override;
    using UiSceneSettingsBase::GetTemplate;
    UiTemplate GetTemplate(TypeKey type, bool isTablet) override;
    UiTemplate GetView(TypeKey type, bool isTablet, QuilScreenOrientation orientation) override;
    /// Goes by the replacement's own type.
    bool ReplaceTemplate(TypeKey type, const UiTemplate& replacement, bool isTablet) override;
    bool ReplaceViewController(TypeKey type, const UiTemplate& replacement, bool isTablet) override;
    bool ReplaceView(TypeKey type, const UiTemplate& replacement, bool isTablet) override;
    std::vector<UiTemplate> GetAllVc(bool isTablet) override { return SetFor(isTablet).GetAllVc(); }
    std::vector<UiTemplate> GetAllView(bool isTablet) override { return SetFor(isTablet).GetAllViews(); }
    std::vector<UiTemplate> GetAllTemplates(bool isTablet) override { return SetFor(isTablet).GetAllObjects(); }

    /// Appends all of the other's templates, then lets go of the pictures that nothing uses. Accepts null.
    void CopyFrom(UiSceneSettingsBase* other);
    DeviceTemplatesLazy& SetFor(bool isTablet) { return isTablet ? _tablet : _phone; }

private:
    DeviceTemplatesLazy _phone;
    DeviceTemplatesLazy _tablet;
};

}  // namespace veltrix::ui
