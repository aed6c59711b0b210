/*
 * Answers questions about window templates by passing them to the settings of the current game
 * screen theme. The settings are looked up anew for each question, so a change of theme counts
 * from the next call without any notification. `Ask` forwards the question and covers the case of
 * no settings. `InAppUiSettingsProvider` tries its own replacement views first while in-app
 * features are active, and otherwise takes the same path.
 */
#include "game_services/ui/ThemedUiSettingsProvider.h"

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/theme/GameScreenThemeProvider.h"

namespace veltrix::game_services {
namespace {

using core::ProjectContext;
using ui::UiSceneSettingsBase;
using ui::UiTemplate;

/// Without settings, the answer is nothing or false.
template <class Result, class... Params>
Result Ask(const ui::UiSceneSettingsPtr& settings, Result (UiSceneSettingsBase::*question)(Params...),
           std::type_identity_t<Params>... arguments) {
    // `std::type_identity_t` keeps the arguments out of deduction, so `Params` follow from the
    // member pointer alone and the arguments convert to them. Without settings, `GetAllView` thus
    // gives an empty vector and `ReplaceView` gives false.
    return settings ? (*settings.*question)(arguments...) : Result();
}

}  // namespace

ui::UiSceneSettingsPtr ThemedUiSettingsProvider::GetActiveSettings() const {
    const auto* provider = ProjectContext::TryGetInstance<game_data::GameScreenThemeProvider>();
    if (!provider) return _defaultSettings;
    const auto entry = std::ranges::find(_sceneSettings, provider->GameScreenTheme(), &Entry::theme);
    // An entry with null settings counts like a missing one, and both lead to the default. If a
    // theme is listed twice, the first entry decides, even when its settings are null.
    return entry != _sceneSettings.end() && entry->settings ? entry->settings : _defaultSettings;
}

UiTemplate ThemedUiSettingsProvider::GetViewController(TypeKey type, bool isTablet) {
    return Ask(GetActiveSettings(), &UiSceneSettingsBase::GetViewController, type, isTablet);
}

UiTemplate ThemedUiSettingsProvider::GetTemplate(TypeKey type, bool isTablet) {
    // Named in full: the typed `GetTemplate<T>` shares the name.
    return Ask<UiTemplate, TypeKey, bool>(GetActiveSettings(), &UiSceneSettingsBase::GetTemplate, type, isTablet);
}

UiTemplate ThemedUiSettingsProvider::GetView(TypeKey type, bool isTablet, ui::QuilScreenOrientation orientation) {
    return Ask(GetActiveSettings(), &UiSceneSettingsBase::GetView, type, isTablet, orientation);
}

// The request goes only to the settings active now; the entries of other themes are not asked.
bool ThemedUiSettingsProvider::ReplaceTemplate(TypeKey type, const UiTemplate& replacement, bool isTablet) {
    return Ask(GetActiveSettings(), &UiSceneSettingsBase::ReplaceTemplate, type, replacement, isTablet);
}

bool ThemedUiSettingsProvider::ReplaceViewController(TypeKey type, const UiTemplate& replacement, bool isTablet) {
    return Ask(GetActiveSettings(), &UiSceneSettingsBase::ReplaceViewController, type, replacement, isTablet);
}

bool ThemedUiSettingsProvider::ReplaceView(TypeKey type, const UiTemplate& replacement, bool isTablet) {
    return Ask(GetActiveSettings(), &UiSceneSettingsBase::ReplaceView, type, replacement, isTablet);
}

std::vector<UiTemplate> ThemedUiSettingsProvider::GetAllVc(bool isTablet) {
    return Ask(GetActiveSettings(), &UiSceneSettingsBase::GetAllVc, isTablet);
}

std::vector<UiTemplate> ThemedUiSettingsProvider::GetAllView(bool isTablet) {
    return Ask(GetActiveSettings(), &UiSceneSettingsBase::GetAllView, isTablet);
}

std::vector<UiTemplate> ThemedUiSettingsProvider::GetAllTemplates(bool isTablet) {
    return Ask(GetActiveSettings(), &UiSceneSettingsBase::GetAllTemplates, isTablet);
}

UiTemplate InAppUiSettingsProvider::GetView(TypeKey type, bool isTablet, ui::QuilScreenOrientation orientation) {
    const auto* config = ProjectContext::TryGetInstance<game_data::ConfigGroups>();
    // Checked on every call, so switching the features on or off counts from the next view.
    if (config && config->InApps().IsInAppFeaturesActive()) {
        const auto replaced = std::ranges::find(_windowViewsReplacedTemplates, type, &UiTemplate::Type);
        // Matched by type alone: the same replacement serves phones, tablets and every
        // orientation.
        if (replaced != _windowViewsReplacedTemplates.end()) return *replaced;
    }
    // Named with its class, because a plain `GetView` would call this override again without end.
    return ThemedUiSettingsProvider::GetView(type, isTablet, orientation);
}

}  // namespace veltrix::game_services
