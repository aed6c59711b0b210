#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/assets/Settings.h"
#include "engine/base/TypeKey.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

// An event package's scene settings: each window type's template in the bundle, by the name under which the screens
// registered the type. Every event type's Resources package carries one.
namespace veltrix::events_ui {

struct BundleSceneView {
    std::string type;
    std::string templateName;
    std::string tabletTemplateName;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("Type", &BundleSceneView::type),
                                      engine::Setting("Template", &BundleSceneView::templateName),
                                      engine::Setting("TabletTemplate", &BundleSceneView::tabletTemplateName)};
    }
};

/// The window types that a scene may name, under a module's own names; each screen registers its own.
class BundleSceneViewTypes {
public:
    static void Register(std::string_view module, std::string name, TypeKey type);
    /// The templates of the registered types of `module` that the bundle has; unknown types and missing templates
    /// are left out.
    static ui::UiSceneSettingsPtr Build(std::string_view module, const std::vector<BundleSceneView>& views,
                                        const Bundle& bundle);
};

}  // namespace veltrix::events_ui
