#include "liveops/events_ui/core/TimerFormatter.h"

#include "liveops/events/EventsController.h"
#include "localization/Localize.h"

namespace veltrix::events_ui {

void TimerFormatter::Initialize(uint32_t eventType, uint32_t eventId, std::string dayKey, std::string hourKey,
                                std::string minuteKey, std::string secondKey) {
    _eventType = eventType;
    _eventId = eventId;
    _keyDay = std::move(dayKey);
    _keyHour = std::move(hourKey);
    _keyMinute = std::move(minuteKey);
    _keySecond = std::move(secondKey);
}

std::string TimerFormatter::Translate(const std::string& key) const {
    // Unshaped, in reading order: the label joins the letters and lays them right to left.
    if (key.empty()) return {};
    // Before the events framework runs, the game's own texts serve, as they would as the fallback.
    events::EventsController* events = events::EventsController::Instance();
    if (!events) return localization::Localize(key);
    return events->Localization().GetTranslation(key, _eventType, _eventId, false, true).value_or(std::string());
}

void TimerFormatter::Reset() {
    events::EventsController* events = events::EventsController::Instance();
    _isArabic = events ? events->Localization().IsArabic() : localization::IsArabic();
    _useHindu = events && events->Localization().UseHindu();
    _shown.SetTexts(Translate(_keyDay), Translate(_keyHour), Translate(_keyMinute), Translate(_keySecond));
}

std::optional<std::string> TimerFormatter::Format(TimeSpan remaining) {
    return _shown.Show(remaining, _isArabic, _useHindu);
}

}  // namespace veltrix::events_ui
