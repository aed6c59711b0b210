/*
 * Turns the view names in a bundle's settings into window templates, through one static table from
 * module and type name to window type. Screens must register before `Build` runs, as it skips
 * names it can't find. Themes and sounds load separately, in that order, up to the first failure.
 */
#include "liveops/events_ui/core/BundleSceneSettings.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/assets/BundleTemplate.h"
#include "themes/BundleThemesProvider.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"

namespace veltrix::events_ui {

namespace {

using TypesByName = std::map<std::string, TypeKey, std::less<>>;

// Made on first use, so a static initialiser elsewhere can already register into it.
std::map<std::string, TypesByName, std::less<>>& Modules() {
    static std::map<std::string, TypesByName, std::less<>> modules;
    return modules;
}

}  // namespace

void BundleSceneViewTypes::Register(std::string_view module, std::string name, TypeKey type) {
    // A name registered again in the same module takes the later type.
    Modules()[std::string(module)][std::move(name)] = type;
}

ui::UiSceneSettingsPtr BundleSceneViewTypes::Build(std::string_view module, const std::vector<BundleSceneView>& views,
                                                   const Bundle& bundle) {
    ui::DeviceTemplates phone;
    ui::DeviceTemplates tablet;
    const auto types = Modules().find(module);
    const auto make = [&](TypeKey type, const std::string& name) -> ui::UiTemplate {
        std::shared_ptr<const BundleTemplate> source = name.empty() ? nullptr : bundle.LoadTemplate(name);
        if (!source) return {};
        // The maker shares ownership of the template, which therefore outlives this call.
        return ui::UiTemplate(type, [source](Node* parent) { return source->Instantiate(parent); });
    };
    for (const BundleSceneView& view : views) {
        // An unknown module gives settings with two empty lists, not null.
        if (types == Modules().end()) break;
        const auto found = types->second.find(view.type);
        if (found == types->second.end()) continue;
        if (ui::UiTemplate phoneView = make(found->second, view.templateName)) {
            phone.viewControllers.push_back(std::move(phoneView));
        }
        // Judged apart from the phone: a view without a tablet template joins the phone list
        // alone, so the lists' indexes may differ.
        if (ui::UiTemplate tabletView = make(found->second, view.tabletTemplateName)) {
            tablet.viewControllers.push_back(std::move(tabletView));
        }
    }
    return std::make_shared<ui::UiSceneSettings>(std::move(phone), std::move(tablet));
}

std::string EventResourcesContent::LoadThemesAndSounds(const Bundle& bundle, const std::string& themesPath,
                                                       const std::string& soundsPath) {
    themes = themes::BundleThemesProvider::Load(bundle, themesPath);
    if (!themes) return "Has no Themes";
    sounds = sound::SoundEngineSettingsScriptable::Load(bundle, soundsPath);
    // `themes` stays set here, so success shows in the returned text, not in the fields.
    if (!sounds) return "Has no Sounds";
    return {};
}

}  // namespace veltrix::events_ui
