/*
 * Forwards one event type's theme calls to the shared SubControllerThemes, adding the type id to
 * each. Initialize connects it to the shared object and must come first: until then, adding and
 * removing do nothing and look-ups give nullopt. The shared object's two events are passed on to
 * this object's own subscribers, with added providers filtered by type.
 */
#include "liveops/events_ui/core/CommonEventThemesController.h"

namespace veltrix::events_ui {

// The shared themes hold handlers that point at this object, so they are removed before it goes
// away.
CommonEventThemesController::~CommonEventThemesController() {
    if (!_themes) return;
    _themes->ThemeChanged.UnsubscribeAll(this);
    _themes->ProviderAdded.UnsubscribeAll(this);
}

void CommonEventThemesController::Initialize(SubControllerThemes& themes) {
    // A repeated Initialize first lets go of the earlier themes. Otherwise the old object would go
    // on raising events here, or the same one would be subscribed to twice.
    if (_themes) {
        _themes->ThemeChanged.UnsubscribeAll(this);
        _themes->ProviderAdded.UnsubscribeAll(this);
    }
    _themes = &themes;
    _themes->ThemeChanged.Subscribe(this, &CommonEventThemesController::OnThemeChanged);
    _themes->ProviderAdded.Subscribe(this, &CommonEventThemesController::OnProviderAdded);
}

void CommonEventThemesController::AddThemesProvider(uint32_t eventId, EventThemesProviderPtr provider) {
    // A provider that arrives before Initialize is dropped, not queued, so the caller would have
    // to add it again.
    if (_themes) _themes->AddThemesProvider(_eventTypeId, eventId, std::move(provider));
}

void CommonEventThemesController::AddThemesProvider(uint32_t eventId, uint32_t part, EventThemesProviderPtr provider) {
    if (_themes) _themes->AddThemesProvider(_eventTypeId, eventId, part, std::move(provider));
}

void CommonEventThemesController::RemoveThemesProvider(uint32_t eventId, uint32_t part) {
    // Removes for a single part; the overload below passes no part at all.
    if (_themes) _themes->RemoveThemesProvider(_eventTypeId, eventId, part);
}

void CommonEventThemesController::RemoveThemesProvider(uint32_t eventId) {
    if (_themes) _themes->RemoveThemesProvider(_eventTypeId, eventId);
}

std::optional<Color> CommonEventThemesController::GetColor(uint32_t eventId, const std::string& key, ThemeLookup lookup,
                                                           std::optional<uint32_t> part) const {
    // With no themes connected every key looks absent, so OwnColors in the UI sub-controller base
    // would report all its names as missing. The part comes last here, after the lookup, while
    // CommonEventFastThemesAccessSub takes them the other way round.
    return _themes ? _themes->GetColor(_eventTypeId, eventId, key, lookup, part) : std::nullopt;
}

std::optional<themes::ThemeSprite> CommonEventThemesController::GetSpriteExtended(uint32_t eventId,
                                                                                  const std::string& key,
                                                                                  ThemeLookup lookup,
                                                                                  std::optional<uint32_t> part) const {
    return _themes ? _themes->GetSpriteExtended(_eventTypeId, eventId, key, lookup, part) : std::nullopt;
}

std::optional<bool> CommonEventThemesController::GetState(uint32_t eventId, const std::string& key, ThemeLookup lookup,
                                                          std::optional<uint32_t> part) const {
    return _themes ? _themes->GetState(_eventTypeId, eventId, key, lookup, part) : std::nullopt;
}

}  // namespace veltrix::events_ui
