/*
 * Picks a background template by the current theme and device class and builds it under the
 * spawner's node at start.
 */
#include "ui/kit/device/BackgroundSpawner.h"

#include "engine/ui/builder/Leaves.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/kit/device/DeviceSpecificValue.h"

namespace veltrix::kit {

BackgroundSettings BackgroundSettings::Default() {
    const ui::Element page = ui::Fill(ui::Themed(themes::CommonThemeColor::Background)).Name("Background");
    // This single item serves every theme, since GetTemplate falls back to the first one, and
    // phones and tablets share its page.
    return {.items = {{0, page, page}}};
}

ui::Element BackgroundSettings::GetTemplate() const {
    if (items.empty()) return {};
    auto item = std::ranges::find(items, themes::ThemeManager::ThemeStatic(), &BackgroundSettingsItem::themeIndex);
    if (item == items.end()) item = items.begin();
    return ByDevice(item->phoneTemplate, item->tabletTemplate);
}

Node* BackgroundSpawner::Spawn() const {
    const ui::Element background = _settings.GetTemplate();
    return background ? background.Build(GetNode()) : nullptr;
}

}  // namespace veltrix::kit
