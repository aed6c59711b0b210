/*
 * Puts a list of settings sources behind the interface of a single one. It stores no templates
 * itself: lookups and replacements try the members in order, and the listing calls join what all
 * of them return.
 */
#pragma once

#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::ui {

/// Several settings as one. The first member that answers, or replaces, wins; null members are skipped.
class UiSceneSettingsAggregate : public UiSceneSettingsBase {
public:
    explicit UiSceneSettingsAggregate(std::vector<UiSceneSettingsPtr> members);

    UiTemplate GetViewController(TypeKey type, bool isTablet) override;
    using UiSceneSettingsBase::GetTemplate;
    UiTemplate GetTemplate(TypeKey type, bool isTablet) override;
    UiTemplate GetView(TypeKey type, bool isTablet, QuilScreenOrientation orientation) override;
    bool ReplaceTemplate(TypeKey type, const UiTemplate& replacement, bool isTablet) override;
    bool ReplaceViewController(TypeKey type, const UiTemplate& replacement, bool isTablet) override;
    bool ReplaceView(TypeKey type, const UiTemplate& replacement, bool isTablet) override;
    std::vector<UiTemplate> GetAllVc(bool isTablet) override;
    std::vector<UiTemplate> GetAllView(bool isTablet) override;
    std::vector<UiTemplate> GetAllTemplates(bool isTablet) override;

private:
    // The order is the priority, and no entry is null once the constructor has run. Members are
    // shared, so a replacement made through this object is visible to every other holder of that
    // member.
    std::vector<UiSceneSettingsPtr> _uiSettingsList;
};

}  // namespace veltrix::ui
