#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::ui {

/// A source of templates for a windows manager. An empty `UiTemplate` is "none".
class UiSceneSettingsBase {
public:
    virtual ~UiSceneSettingsBase() = default;

    virtual UiTemplate GetViewController(TypeKey type, bool isTablet) = 0;
    /// Templates that are no windows, which screens look up themselves.
    virtual UiTemplate GetTemplate(TypeKey type, bool isTablet) = 0;
    template <class T>
    UiTemplate GetTemplate(bool isTablet) {
        return GetTemplate(TypeKey::Of<T>(), isTablet);
    }
    virtual UiTemplate GetView(TypeKey type, bool isTablet, QuilScreenOrientation orientation) = 0;

    /// These tell whether there was a template of that type to replace.
    virtual bool ReplaceTemplate(TypeKey type, const UiTemplate& replacement, bool isTablet) = 0;
    virtual bool ReplaceViewController(TypeKey type, const UiTemplate& replacement, bool isTablet) = 0;
    virtual bool ReplaceView(TypeKey type, const UiTemplate& replacement, bool isTablet) = 0;

    virtual std::vector<UiTemplate> GetAllVc(bool isTablet) = 0;
    virtual std::vector<UiTemplate> GetAllView(bool isTablet) = 0;
    virtual std::vector<UiTemplate> GetAllTemplates(bool isTablet) = 0;

    /// Raised by an asset that stops answering some templates while it stays with its managers, as one whose parts
    /// come and go: the windows made from them must go with them, or a manager would hand one out again.
    Event<const std::vector<UiTemplate>&>& TemplatesWithdrawn() { return _templatesWithdrawn; }

private:
    Event<const std::vector<UiTemplate>&> _templatesWithdrawn;
};

using UiSceneSettingsPtr = std::shared_ptr<UiSceneSettingsBase>;

}  // namespace veltrix::ui
