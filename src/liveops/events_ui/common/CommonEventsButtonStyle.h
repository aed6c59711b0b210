#pragma once

#include "ui/kit/buttons/QuilButtonStyle.h"

namespace veltrix::events_ui {

class SubControllerThemes;

/// The theme keys of an event button's normal look; pressed is that look at the pressed alpha.
struct CommonEventsButtonKeys {
    themes::ThemeKey background;
    themes::ThemeKey text;
    /// May be empty: no shadow.
    themes::ThemeKey shadow;
};

/// A button style whose keys are looked up in one event's theme first, then in the app's. A key that neither knows
/// is transparent black.
class CommonEventsButtonStyle final : public kit::QuilButtonStyle {
public:
    explicit CommonEventsButtonStyle(const CommonEventsButtonKeys& keys);

    /// Binds the style to an event. The cached colours were another event's, or none's, so a change drops them.
    void Initialize(uint32_t eventType, uint32_t eventId);
    void SetShadowKey(const themes::ThemeKey& key);
    bool IsInitialized() const { return _isInitialized; }
    uint32_t EventType() const { return _eventType; }
    uint32_t EventId() const { return _eventId; }

    Color GetColor(const themes::ThemeKey& key) const override;

private:
    uint32_t _eventType = 0;
    uint32_t _eventId = 0;
    const SubControllerThemes* _themes = nullptr;
    bool _isInitialized = false;
};

}  // namespace veltrix::events_ui
