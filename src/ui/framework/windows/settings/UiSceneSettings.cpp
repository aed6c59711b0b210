/*
 * Looks up, replaces and lists UI templates kept in two sets, one for phones and one for tablets.
 * Lookups search the requested device's set and turn to the other set only when the first yields
 * an empty template. Replacements and listings stay within the requested set. List order matters
 * throughout, since the first matching entry wins.
 */
#include "ui/framework/windows/settings/UiSceneSettings.h"

#include <algorithm>

namespace veltrix::ui {

namespace {

using Templates = std::vector<UiTemplate>;

int IndexWhere(const Templates& templates, const auto& matches) {
    const auto found = std::ranges::find_if(templates, matches);
    return found == templates.end() ? -1 : static_cast<int>(found - templates.begin());
}

int IndexOf(const Templates& templates, TypeKey type) {
    return IndexWhere(templates, [&](const UiTemplate& each) { return each.Matches(type); });
}

UiTemplate FirstOf(const Templates& templates, TypeKey type) {
    const int index = IndexOf(templates, type);
    return index < 0 ? UiTemplate() : templates[index];
}

// Overwrites in place, so the replacement keeps the old entry's rank in later searches. An index
// of -1 changes nothing and gives false.
bool ReplaceAt(Templates& templates, int index, const UiTemplate& replacement) {
    if (index >= 0) templates[index] = replacement;
    return index >= 0;
}

// Takes its list by value, so the empty entries vanish from the copy and the stored indices stay
// as they are.
Templates WithoutEmpty(Templates templates) {
    std::erase(templates, UiTemplate());
    return templates;
}

void Append(Templates& templates, const Templates& more) {
    templates.insert(templates.end(), more.begin(), more.end());
}

}  // namespace

// For a type with a portrait entry followed by a landscape one, asking for landscape passes over
// the first and returns the second. If neither overlaps the orientation, the portrait entry is
// returned because it comes first.
UiTemplate DeviceTemplates::GetView(TypeKey type, QuilScreenOrientation orientation) const {
    for (const UiTemplate& window : windows) {
        if (window.Matches(type) && Overlaps(window.Orientation(), orientation)) return window;
    }
    return FirstOf(windows, type);
}

UiTemplate DeviceTemplates::GetViewController(TypeKey type) const {
    return FirstOf(viewControllers, type);
}

int DeviceTemplates::FindViewControllerIndex(TypeKey type) const {
    return IndexOf(viewControllers, type);
}

int DeviceTemplates::FindViewIndex(TypeKey type) const {
    return IndexOf(windows, type);
}

UiTemplate UiSceneSettings::GetViewController(TypeKey type, bool isTablet) {
    const UiTemplate found = SetFor(isTablet).GetViewController(type);
    return found ? found : SetFor(!isTablet).GetViewController(type);
}

UiTemplate UiSceneSettings::GetTemplate(TypeKey type, bool isTablet) {
    const UiTemplate found = FirstOf(SetFor(isTablet).uiTemplates, type);
    return found ? found : FirstOf(SetFor(!isTablet).uiTemplates, type);
}

// Each set applies its own orientation fallback before the other is asked, so a tablet view for
// the wrong orientation wins over a phone view for the right one.
UiTemplate UiSceneSettings::GetView(TypeKey type, bool isTablet, QuilScreenOrientation orientation) {
    const UiTemplate found = SetFor(isTablet).GetView(type, orientation);
    return found ? found : SetFor(!isTablet).GetView(type, orientation);
}

bool UiSceneSettings::ReplaceTemplate(TypeKey type, const UiTemplate& replacement, bool isTablet) {
    Templates& templates = SetFor(isTablet).uiTemplates;
    // Empty entries are passed over before their type is read.
    const int index = IndexWhere(templates, [&](const UiTemplate& each) { return each && each.Type() == type; });
    return ReplaceAt(templates, index, replacement);
}

bool UiSceneSettings::ReplaceViewController(TypeKey type, const UiTemplate& replacement, bool isTablet) {
    DeviceTemplates& set = SetFor(isTablet);
    return ReplaceAt(set.viewControllers, set.FindViewControllerIndex(type), replacement);
}

// No orientation is taken into account: of several views of the type, the first in the list is
// replaced.
bool UiSceneSettings::ReplaceView(TypeKey type, const UiTemplate& replacement, bool isTablet) {
    DeviceTemplates& set = SetFor(isTablet);
    return ReplaceAt(set.windows, set.FindViewIndex(type), replacement);
}

Templates UiSceneSettings::GetAllVc(bool isTablet) {
    return WithoutEmpty(SetFor(isTablet).viewControllers);
}

Templates UiSceneSettings::GetAllView(bool isTablet) {
    return WithoutEmpty(SetFor(isTablet).windows);
}

Templates UiSceneSettings::GetAllTemplates(bool isTablet) {
    return WithoutEmpty(SetFor(isTablet).uiTemplates);
}

// The copied entries go behind the existing ones, so this object's own templates still win lookups
// within each set. Duplicates are kept. The getters return new lists, so even passing this object
// itself is well defined and doubles its entries.
void UiSceneSettings::CopyFrom(UiSceneSettingsBase* other) {
    if (!other) return;
    for (const bool isTablet : {false, true}) {
        DeviceTemplates& set = SetFor(isTablet);
        Append(set.viewControllers, other->GetAllVc(isTablet));
        Append(set.windows, other->GetAllView(isTablet));
        Append(set.uiTemplates, other->GetAllTemplates(isTablet));
    }
}

}  // namespace veltrix::ui
