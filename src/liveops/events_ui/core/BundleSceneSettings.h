#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/assets/Settings.h"
#include "engine/base/TypeKey.h"
#include "liveops/events_ui/core/SubControllerThemes.h"
#include "sound/SoundEngineSettings.h"
#include "storage/SerializerFacade.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

// An event package's scene settings: each window type's template in the bundle, by the name under which the screens
// registered the type. Every event type's Resources package carries one, beside its themes and sounds.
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

/// An event type's scene settings asset, "<Name>" in settings files: its window templates, by the names under which
/// the type's screens, `Module`, registered their window types.
template <storage::FacadeName Name, storage::FacadeName Module>
struct BundleSceneSettingsData {
    static constexpr std::string_view kSettingsType{Name.text};
    static constexpr std::string_view kModule{Module.text};

    std::vector<BundleSceneView> views;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("Views", &BundleSceneSettingsData::views)};
    }

    /// A screen's window type, as a scene names it.
    static void RegisterViewType(std::string name, TypeKey type) {
        BundleSceneViewTypes::Register(kModule, std::move(name), type);
    }
    /// The templates of the registered types that the bundle has; unknown types are left out.
    ui::UiSceneSettingsPtr Build(const Bundle& bundle) const {
        return BundleSceneViewTypes::Build(kModule, views, bundle);
    }
};

/// What a Resources package registers with the game beside its type's own content: the window templates, themes and
/// sounds.
struct EventResourcesContent {
    ui::UiSceneSettingsPtr scene;
    EventThemesProviderPtr themes;
    sound::SoundEngineSettingsPtr sounds;

    /// Loads them by the paths that the package's bundle data names, and gives the first failure's text ("Has no
    /// SceneSettings", "Has no Themes", "Has no Sounds"), or empty.
    template <class SceneData>
    std::string Load(const Bundle& bundle, const std::string& scenePath, const std::string& themesPath,
                     const std::string& soundsPath) {
        const auto sceneData = bundle.LoadSettings<SceneData>(scenePath);
        if (!sceneData) return "Has no SceneSettings";
        scene = sceneData->Build(bundle);
        return LoadThemesAndSounds(bundle, themesPath, soundsPath);
    }

private:
    std::string LoadThemesAndSounds(const Bundle& bundle, const std::string& themesPath, const std::string& soundsPath);
};

}  // namespace veltrix::events_ui
