/*
 * Keeps theme providers per event and answers look-ups of colours, sprites and states through one
 * shared search, Find. Each provider is told the current theme's name when it is added and again
 * whenever the app's theme changes, so a look-up never has to pass the name. Listeners are told
 * only after the providers are up to date, and can look again at once.
 */
#include "liveops/events_ui/core/SubControllerThemes.h"

#include <algorithm>

#include "themes/ThemeManager.h"

namespace veltrix::events_ui {

SubControllerThemes::SubControllerThemes() {
    // Read here because the subscription reports only later changes, and providers added before
    // the first change need a name.
    _currentThemeName = themes::ThemeManager::ThemeName().value_or("");
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &SubControllerThemes::OnThemeChanged);
}

SubControllerThemes::~SubControllerThemes() {
    // Pairs with the constructor's subscription, which was made with this object as its key.
    themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
}

void SubControllerThemes::AddThemesProvider(uint32_t type, uint32_t id, EventThemesProviderPtr provider) {
    Entry(type, id).self = provider;
    // A null provider still replaces the old root, but there is nothing to tell and no event is
    // raised.
    if (!provider) return;
    // The name must come before the event: listeners look values up in answer to it, and the
    // provider has to know its theme by then.
    provider->ThemeChanged(_currentThemeName);
    ProviderAdded.Raise(type, id);
}

void SubControllerThemes::AddThemesProvider(uint32_t type, uint32_t id, uint32_t part,
                                            EventThemesProviderPtr provider) {
    auto& parts = Entry(type, id).parts;
    const auto found = std::ranges::find(parts, part, &std::pair<uint32_t, EventThemesProviderPtr>::first);
    if (found == parts.end()) {
        parts.emplace_back(part, provider);
    } else {
        // A replaced part keeps its place in the list, and so its rank in the root form's search.
        found->second = provider;
    }
    if (!provider) return;
    provider->ThemeChanged(_currentThemeName);
    ProviderAdded.Raise(type, id);
}

// Leaves the root, the other parts and the event's entry in place, even if the entry is then
// empty. No event is raised.
void SubControllerThemes::RemoveThemesProvider(uint32_t type, uint32_t id, uint32_t part) {
    const auto entry = _providers.find({type, id});
    if (entry == _providers.end()) return;
    std::erase_if(entry->second.parts, [part](const auto& each) { return each.first == part; });
}

// Drops the root and all the parts together.
void SubControllerThemes::RemoveThemesProvider(uint32_t type, uint32_t id) {
    _providers.erase({type, id});
}

// Gives the first value found. With parts 1, 2 and 3 and both fallbacks on, the root form asks the
// root, then 1, 2, 3, then the app's theme; asked for part 2, it tries part 2, then the root, then
// the app's theme, and never parts 1 or 3. An event without an entry goes straight to the app's
// theme, if that is allowed.
template <class T, class Ask, class Global>
std::optional<T> SubControllerThemes::Find(uint32_t type, uint32_t id, std::optional<uint32_t> part, ThemeLookup lookup,
                                           const Ask& ask, const Global& global) const {
    const auto ofProvider = [&ask](const EventThemesProviderPtr& provider) -> std::optional<T> {
        return provider ? ask(*provider) : std::nullopt;
    };
    if (const auto entry = _providers.find({type, id}); entry != _providers.end()) {
        const EventThemeProvider& providers = entry->second;
        if (!part) {
            // Tests whether there is a value, not what it is: a state found as false ends the
            // search like any other.
            if (auto value = ofProvider(providers.self)) return value;
        }
        for (const auto& [number, provider] : providers.parts) {
            const bool asked = part ? number == *part : lookup.otherFallback;
            if (!asked) continue;
            if (auto value = ofProvider(provider)) return value;
        }
        // The root comes after the loop here, so that the part's own value wins over it.
        if (part && lookup.otherFallback) {
            if (auto value = ofProvider(providers.self)) return value;
        }
    }
    return lookup.globalFallback ? global() : std::nullopt;
}

std::optional<Color> SubControllerThemes::GetColor(uint32_t type, uint32_t id, const std::string& key,
                                                   ThemeLookup lookup, std::optional<uint32_t> part) const {
    return Find<Color>(
        type, id, part, lookup, [&key](const themes::IThemeProvider& provider) { return provider.GetColor(key); },
        [&key] { return themes::ThemeManager::GetColorStatic(key, true); });
}

std::optional<themes::ThemeSprite> SubControllerThemes::GetSpriteExtended(uint32_t type, uint32_t id,
                                                                          const std::string& key, ThemeLookup lookup,
                                                                          std::optional<uint32_t> part) const {
    return Find<themes::ThemeSprite>(
        type, id, part, lookup,
        [&key](const themes::IThemeProvider& provider) { return provider.GetSpriteExtended(key); },
        [&key] { return themes::ThemeManager::GetSpriteExtendedStatic(key, true); });
}

// The result has three outcomes: true, false, and empty when no source that was asked knows the
// key.
std::optional<bool> SubControllerThemes::GetState(uint32_t type, uint32_t id, const std::string& key,
                                                  ThemeLookup lookup, std::optional<uint32_t> part) const {
    return Find<bool>(
        type, id, part, lookup, [&key](const themes::IThemeProvider& provider) { return provider.GetState(key); },
        [&key] { return themes::ThemeManager::GetStateStatic(key); });
}

// The providers are updated in a first pass and the event raised after it, so no listener sees
// some events in the new theme and others in the old. A provider must not remove its event's entry
// while being told, as the loop still stands on it.
void SubControllerThemes::OnThemeChanged() {
    _currentThemeName = themes::ThemeManager::ThemeName().value_or("");
    for (auto& [ids, entry] : _providers) {
        if (entry.self) entry.self->ThemeChanged(_currentThemeName);
        for (auto& [part, provider] : entry.parts) {
            if (provider) provider->ThemeChanged(_currentThemeName);
        }
    }
    ThemeChanged.Raise();
}

}  // namespace veltrix::events_ui
