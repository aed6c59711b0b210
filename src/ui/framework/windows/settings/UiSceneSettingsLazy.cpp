/*
 * Finds, replaces and merges UI templates in a phone set and a tablet set, each made of three
 * lists whose entries load their template on demand. Lookups go through IndexOf, which compares
 * recorded types and loads nothing; loading happens when View is called on the entry found. A
 * getter that comes back empty from the asked device's set tries the other set, while the
 * replacing methods stay within the set they are given.
 */
#include "ui/framework/windows/settings/UiSceneSettingsLazy.h"

#include <algorithm>

#include "engine/assets/Sprites.h"

namespace veltrix::ui {

namespace {

// The first suitable entry wins, and an entry suits its own type and the types derived from it. So
// order matters: with a base type's entry at 0 and a derived type's at 1, asking for the derived
// type gives 0.
int IndexOf(const auto& entries, TypeKey type) {
    const auto found = std::ranges::find_if(entries, [&](const ViewData& entry) { return entry.IsSuitable(type); });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

UiTemplate Load(const auto& entries, TypeKey type) {
    const int index = IndexOf(entries, type);
    return index < 0 ? UiTemplate() : entries[index].View();
}

std::vector<UiTemplate> LoadAll(const auto& entries) {
    std::vector<UiTemplate> templates;
    for (const ViewData& entry : entries) templates.push_back(entry.View());
    return templates;
}

// The entry keeps its recorded type, whatever type the replacement has. The old template is not
// loaded first.
bool Replace(auto& entries, TypeKey type, const UiTemplate& replacement) {
    const int index = IndexOf(entries, type);
    if (index >= 0) entries[index].SetView(replacement);
    return index >= 0;
}

void Collect(auto& entries) {
    for (ViewData& entry : entries) {
        // An unset entry has no template to read a type from. The others are loaded here, and
        // since SetObject is virtual, views record their orientation too.
        if (entry.IsSet()) entry.SetObject(entry.View());
    }
}

void Append(auto& entries, const std::vector<UiTemplate>& templates) {
    // Duplicates are not looked for. An appended entry comes after those already there, so IndexOf
    // prefers the earlier one.
    for (const UiTemplate& each : templates) entries.emplace_back().SetObject(each);
}

}  // namespace

UiTemplate DeviceTemplatesLazy::GetView(TypeKey type) const {
    return Load(views, type);
}

UiTemplate DeviceTemplatesLazy::GetViewController(TypeKey type) const {
    return Load(viewControllers, type);
}

UiTemplate DeviceTemplatesLazy::FindObject(TypeKey type) const {
    const UiTemplate found = Load(objects, type);
    // The entry was picked by its recorded type, but the loaded template has to match too. A
    // mismatch counts as not found, which sends GetTemplate on to the other device's set.
    return found.Matches(type) ? found : UiTemplate();
}

int DeviceTemplatesLazy::FindViewIndex(TypeKey type, QuilScreenOrientation) const {
    return IndexOf(views, type);
}

int DeviceTemplatesLazy::FindViewControllerIndex(TypeKey type) const {
    return IndexOf(viewControllers, type);
}

int DeviceTemplatesLazy::FindObjectIndex(TypeKey type) const {
    return IndexOf(objects, type);
}

std::vector<UiTemplate> DeviceTemplatesLazy::GetAllViews() const {
    return LoadAll(views);
}

std::vector<UiTemplate> DeviceTemplatesLazy::GetAllVc() const {
    return LoadAll(viewControllers);
}

std::vector<UiTemplate> DeviceTemplatesLazy::GetAllObjects() const {
    return LoadAll(objects);
}

void DeviceTemplatesLazy::CollectData() {
    Collect(views);
    Collect(viewControllers);
    Collect(objects);
}

UiTemplate UiSceneSettingsLazy::GetViewController(TypeKey type, bool isTablet) {
    const UiTemplate found = SetFor(isTablet).GetViewController(type);
    return found ? found : SetFor(!isTablet).GetViewController(type);
}

UiTemplate UiSceneSettingsLazy::GetTemplate(TypeKey type, bool isTablet) {
    const UiTemplate found = SetFor(isTablet).FindObject(type);
    return found ? found : SetFor(!isTablet).FindObject(type);
}

UiTemplate UiSceneSettingsLazy::GetView(TypeKey type, bool isTablet, QuilScreenOrientation) {
    const UiTemplate found = SetFor(isTablet).GetView(type);
    return found ? found : SetFor(!isTablet).GetView(type);
}

bool UiSceneSettingsLazy::ReplaceTemplate(TypeKey, const UiTemplate& replacement, bool isTablet) {
    // False does not mean that GetTemplate would find nothing, since that also looks in the other
    // device's set.
    return Replace(SetFor(isTablet).objects, replacement.Type(), replacement);
}

bool UiSceneSettingsLazy::ReplaceViewController(TypeKey type, const UiTemplate& replacement, bool isTablet) {
    return Replace(SetFor(isTablet).viewControllers, type, replacement);
}

bool UiSceneSettingsLazy::ReplaceView(TypeKey type, const UiTemplate& replacement, bool isTablet) {
    return Replace(SetFor(isTablet).views, type, replacement);
}

void UiSceneSettingsLazy::CopyFrom(UiSceneSettingsBase* other) {
    if (!other) return;
    for (const bool isTablet : {false, true}) {
        DeviceTemplatesLazy& set = SetFor(isTablet);
        Append(set.viewControllers, other->GetAllVc(isTablet));
        Append(set.views, other->GetAllView(isTablet));
        Append(set.objects, other->GetAllTemplates(isTablet));
    }
    // The other's templates may have been the last to use some pictures.
    Sprites::UnloadUnused();
}

}  // namespace veltrix::ui
