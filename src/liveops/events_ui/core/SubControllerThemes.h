#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "themes/IThemeProvider.h"

namespace veltrix::events_ui {

/// The theme sources of one event: its root, and parts for separately loaded pieces of content.
using EventThemesProviderPtr = std::shared_ptr<themes::IThemeProvider>;

/// Where a look-up may go after an event's own source.
struct ThemeLookup {
    bool globalFallback = true;
    /// In the root form: ask the parts after the root. In the part form: ask the root after the part.
    bool otherFallback = true;
};

/// Each event's colours, sprites and states, looked up per (event type, event id) with the app's theme as the last
/// fallback, and kept in step with the app's theme.
class SubControllerThemes final : public Object {
public:
    SubControllerThemes();
    ~SubControllerThemes() override;

    void AddThemesProvider(uint32_t type, uint32_t id, EventThemesProviderPtr provider);
    void AddThemesProvider(uint32_t type, uint32_t id, uint32_t part, EventThemesProviderPtr provider);
    void RemoveThemesProvider(uint32_t type, uint32_t id, uint32_t part);
    void RemoveThemesProvider(uint32_t type, uint32_t id);

    /// The root form without a part, the part form with one.
    std::optional<Color> GetColor(uint32_t type, uint32_t id, const std::string& key, ThemeLookup lookup = {},
                                  std::optional<uint32_t> part = {}) const;
    std::optional<themes::ThemeSprite> GetSpriteExtended(uint32_t type, uint32_t id, const std::string& key,
                                                         ThemeLookup lookup = {},
                                                         std::optional<uint32_t> part = {}) const;
    std::optional<bool> GetState(uint32_t type, uint32_t id, const std::string& key, ThemeLookup lookup = {},
                                 std::optional<uint32_t> part = {}) const;

    /// After every provider has the new theme's name.
    Event<> ThemeChanged;
    /// (type, id), after a source of that event, its root or a part, came in: what was themed before it looks again.
    Event<uint32_t, uint32_t> ProviderAdded;

private:
    struct EventThemeProvider {
        EventThemesProviderPtr self;
        /// In the order in which parts were first added.
        std::vector<std::pair<uint32_t, EventThemesProviderPtr>> parts;
    };

    template <class T, class Ask, class Global>
    std::optional<T> Find(uint32_t type, uint32_t id, std::optional<uint32_t> part, ThemeLookup lookup, const Ask& ask,
                          const Global& global) const;
    EventThemeProvider& Entry(uint32_t type, uint32_t id) { return _providers[{type, id}]; }
    void OnThemeChanged();

    std::map<std::pair<uint32_t, uint32_t>, EventThemeProvider> _providers;
    std::string _currentThemeName;
};

/// A look-up bound to one event.
class IFastThemesAccess {
public:
    virtual ~IFastThemesAccess() = default;
    virtual std::optional<Color> GetColor(const std::string& key) const = 0;
    virtual std::optional<themes::ThemeSprite> GetSpriteExtended(const std::string& key) const = 0;
    virtual std::optional<bool> GetState(const std::string& key) const = 0;
};

class CommonEventFastThemesAccessRoot final : public IFastThemesAccess {
public:
    CommonEventFastThemesAccessRoot(SubControllerThemes& themes, uint32_t type, uint32_t id,
                                    std::optional<uint32_t> part = {}, ThemeLookup lookup = {})
        : _themes(&themes), _type(type), _id(id), _part(part), _lookup(lookup) {}

    std::optional<Color> GetColor(const std::string& key) const override {
        return _themes->GetColor(_type, _id, key, _lookup, _part);
    }
    std::optional<themes::ThemeSprite> GetSpriteExtended(const std::string& key) const override {
        return _themes->GetSpriteExtended(_type, _id, key, _lookup, _part);
    }
    std::optional<bool> GetState(const std::string& key) const override {
        return _themes->GetState(_type, _id, key, _lookup, _part);
    }

private:
    Ref<SubControllerThemes> _themes;
    uint32_t _type;
    uint32_t _id;
    std::optional<uint32_t> _part;
    ThemeLookup _lookup;
};

}  // namespace veltrix::events_ui
