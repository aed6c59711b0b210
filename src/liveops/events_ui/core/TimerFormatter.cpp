#include "liveops/events_ui/core/TimerFormatter.h"

#include <fmt/format.h>

#include "liveops/events/EventsController.h"
#include "localization/Localize.h"
#include "localization/rtl/ArabicFixer.h"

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
    if (remaining.TotalMinutes() < 0) {
        // The label goes blank; whatever comes next must show again.
        _shown.Forget();
        return std::string();
    }
    // At exactly a day or an hour the lower period holds; its first number counts the whole span there, so the label
    // reads "24h 00m" and "60m 00s" rather than a zero.
    Period period = Period::Minutes;
    auto first = static_cast<int32_t>(remaining.TotalMinutes());
    int32_t second = remaining.Seconds();
    if (remaining.TotalMinutes() > 1440) {
        period = Period::Days;
        first = remaining.Days();
        second = remaining.Hours();
    } else if (remaining.TotalMinutes() > 60) {
        period = Period::Hours;
        first = static_cast<int32_t>(remaining.TotalHours());
        second = remaining.Minutes();
    }
    if (!_shown.Take(period, first, second)) return std::nullopt;
    if (!_isArabic) {
        return fmt::format("{}{} {:02}{}", _shown.First(), _shown.FirstText(), _shown.Second(), _shown.SecondText());
    }
    // Arabic reads the larger unit first too; laid right to left it shows the smaller unit at the left.
    const auto digits = [this](std::string number) {
        return _useHindu ? localization::ArabicFixer::Fix(number, false, true, false) : number;
    };
    return fmt::format("{}{} {}{}", digits(fmt::format("{}", _shown.First())), _shown.FirstText(),
                       digits(fmt::format("{:02}", _shown.Second())), _shown.SecondText());
}

}  // namespace veltrix::events_ui
