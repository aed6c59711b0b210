#pragma once

#include "liveops/events_ui/core/SubControllerThemes.h"

namespace veltrix::events_ui {

/// One event type's view of the events' themes: the same look-ups with the type's id put in front.
class CommonEventThemesController final : public Object {
public:
    explicit CommonEventThemesController(uint32_t eventTypeId) : _eventTypeId(eventTypeId) {}
    ~CommonEventThemesController() override;

    /// Every later change of the app's theme raises `ThemeChanged` to its subscribers of that moment.
    void Initialize(SubControllerThemes& themes);

    void AddThemesProvider(uint32_t eventId, EventThemesProviderPtr provider);
    void AddThemesProvider(uint32_t eventId, uint32_t part, EventThemesProviderPtr provider);
    void RemoveThemesProvider(uint32_t eventId, uint32_t part);
    void RemoveThemesProvider(uint32_t eventId);

    std::optional<Color> GetColor(uint32_t eventId, const std::string& key, ThemeLookup lookup = {},
                                  std::optional<uint32_t> part = {}) const;
    std::optional<themes::ThemeSprite> GetSpriteExtended(uint32_t eventId, const std::string& key,
                                                         ThemeLookup lookup = {},
                                                         std::optional<uint32_t> part = {}) const;
    std::optional<bool> GetState(uint32_t eventId, const std::string& key, ThemeLookup lookup = {},
                                 std::optional<uint32_t> part = {}) const;

    uint32_t EventTypeId() const { return _eventTypeId; }
    Event<> ThemeChanged;
    /// The event id, after a theme source of one of the type's events came in.
    Event<uint32_t> ProviderAdded;

private:
    void OnThemeChanged() { ThemeChanged.Raise(); }
    void OnProviderAdded(uint32_t type, uint32_t id) {
        if (type == _eventTypeId) ProviderAdded.Raise(id);
    }

    uint32_t _eventTypeId;
    Ref<SubControllerThemes> _themes;
};

/// A look-up bound to one event of a type.
class CommonEventFastThemesAccessSub final : public IFastThemesAccess {
public:
    CommonEventFastThemesAccessSub(const CommonEventThemesController& themes, uint32_t eventId,
                                   std::optional<uint32_t> part = {}, ThemeLookup lookup = {})
        : _themes(&themes), _eventId(eventId), _part(part), _lookup(lookup) {}

    std::optional<Color> GetColor(const std::string& key) const override {
        return _themes->GetColor(_eventId, key, _lookup, _part);
    }
    std::optional<themes::ThemeSprite> GetSpriteExtended(const std::string& key) const override {
        return _themes->GetSpriteExtended(_eventId, key, _lookup, _part);
    }
    std::optional<bool> GetState(const std::string& key) const override {
        return _themes->GetState(_eventId, key, _lookup, _part);
    }

private:
    const CommonEventThemesController* _themes;
    uint32_t _eventId;
    std::optional<uint32_t> _part;
    ThemeLookup _lookup;
};

}  // namespace veltrix::events_ui
