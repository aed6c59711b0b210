/*
 * Resolves a button's theme keys to colours for one event. The constructor gives the same keys to
 * all three states, `Initialize` names the event, and `GetColor` then asks that event's theme
 * before the app's.
 */
#include "liveops/events_ui/common/CommonEventsButtonStyle.h"

#include "liveops/events_ui/core/SubControllerUi.h"
#include "themes/ThemeManager.h"

namespace veltrix::events_ui {

CommonEventsButtonStyle::CommonEventsButtonStyle(const CommonEventsButtonKeys& keys) {
    style = kit::ButtonStyle::Filled;
    normalColors = {keys.background, keys.text, keys.shadow};
    pressedColors = normalColors;
    disabledColors = normalColors;
}

void CommonEventsButtonStyle::Initialize(uint32_t eventType, uint32_t eventId) {
    // Binding again to the same event keeps the cached colours. The first binding drops them even
    // if the ids match the initial zeros.
    if (!_isInitialized || eventType != _eventType || eventId != _eventId) ClearCache();
    _eventType = eventType;
    _eventId = eventId;
    _themes = &SubControllerUi::Instance().Themes();
    _isInitialized = true;
}

void CommonEventsButtonStyle::SetShadowKey(const themes::ThemeKey& key) {
    normalColors.shadowColorKey = key;
    pressedColors.shadowColorKey = key;
    disabledColors.shadowColorKey = key;
    // The cached colours may still hold the old key's shadow.
    ClearCache();
}

Color CommonEventsButtonStyle::GetColor(const themes::ThemeKey& key) const {
    if (key.IsNone()) return Color::Clear();
    // A zero type or id counts as no event and goes straight to the app's theme.
    if (_eventType != 0 && _eventId != 0 && _themes) {
        if (auto color = _themes->GetColor(_eventType, _eventId, key.text)) return *color;
    }
    return themes::ThemeManager::GetColorStatic(key, true).value_or(Color::Clear());
}

}  // namespace veltrix::events_ui
