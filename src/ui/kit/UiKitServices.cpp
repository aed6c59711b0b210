/*
 * Creates the kit's shared services and binds them to the context: settings first, then themes,
 * then the input locker and the fade.
 */
#include "ui/kit/UiKitServices.h"

#include "themes/ThemeManager.h"
#include "themes/catalog/BuiltInThemes.h"
#include "ui/kit/input/InputLocker.h"
#include "ui/kit/settings/UiElementsController.h"

namespace veltrix::kit {

GlobalFade& BindUiKit(core::ContextBinder& context, const ui::Element& fadeTemplate,
                      const std::function<void(themes::ThemeSettings&)>& adjustThemes) {
    const ThemedUiElementsControllerScriptableSettings settings{.defaultSettings = BuiltInKitSettings()};
    context.BindNew<ThemedUiElementsSettingsController>(settings);
    // Both controllers work from the same built-in settings.
    context.BindNew<UiElementsController>(settings.defaultSettings);

    const auto catalog = themes::LoadBuiltInThemes(adjustThemes);
    const auto themeManager = std::make_shared<themes::ThemeManager>();
    // The manager gets its catalog before a theme is picked by index, and is bound with that theme
    // already set.
    themeManager->Init(catalog);
    themeManager->SetTheme(0);
    context.Bind(themeManager);
    context.Bind(catalog);

    context.Bind(ui::Build<InputLocker>(nullptr, InputLocker::Template()));
    return *context.Bind(ui::Build<GlobalFade>(nullptr, fadeTemplate));
}

}  // namespace veltrix::kit
