#include "liveops/preparation/banner/EventPreparationTimerFormatter.h"

#include <cmath>

#include "engine/base/Format.h"
#include "liveops/events/EventsController.h"
#include "localization/Localize.h"

namespace veltrix::preparation {
namespace {

/// Eastern Arabic digits, as Arabic texts that use them show numbers.
std::string HinduDigits(int64_t value) {
    std::string result;
    for (const char digit : std::to_string(value)) {
        if (digit < '0' || digit > '9') {
            result += digit;
            continue;
        }
        // U+0660 to U+0669 in UTF-8.
        result += '\xD9';
        result += static_cast<char>('\xA0' + (digit - '0'));
    }
    return result;
}

}  // namespace

void EventPreparationTimerFormatter::Initialize(uint32_t eventTypeId, uint32_t eventId, const std::string& /*dayKey*/,
                                                const std::string& hourKey, const std::string& minuteKey,
                                                const std::string& secondKey) {
    _eventTypeId = eventTypeId;
    _eventId = eventId;
    _hourKey = hourKey;
    _minuteKey = minuteKey;
    _secondKey = secondKey;
    Reset();
}

std::string EventPreparationTimerFormatter::Translate(const std::string& key) const {
    // In reading order, as every countdown text is: the label shapes Arabic when it shows it.
    if (events::EventsController* events = events::EventsController::Instance()) {
        return events->Localization().GetTranslation(key, _eventTypeId, _eventId, false, true).value_or(key);
    }
    return localization::Localize(key);
}

void EventPreparationTimerFormatter::Reset() {
    _last.reset();
    events::EventsController* events = events::EventsController::Instance();
    _isArabic = events ? events->Localization().IsArabic() : localization::IsArabic();
    _useHindu = events && events->Localization().UseHindu();
    _hourText = Translate(_hourKey);
    _minuteText = Translate(_minuteKey);
    _secondText = Translate(_secondKey);
}

std::optional<std::string> EventPreparationTimerFormatter::Format(TimeSpan remaining) {
    if (remaining < TimeSpan()) return std::string();
    Unit unit = Unit::Second;
    double total = remaining.TotalSeconds();
    if (remaining.TotalMinutes() > 60) {
        unit = Unit::Hour;
        total = remaining.TotalHours();
    } else if (remaining.TotalMinutes() >= 1) {
        unit = Unit::Minute;
        total = remaining.TotalMinutes();
    }
    const auto value = static_cast<int64_t>(std::floor(total));
    if (_last == std::pair(unit, value)) return std::nullopt;
    _last = {unit, value};
    const std::string& unitText = unit == Unit::Hour ? _hourText : unit == Unit::Minute ? _minuteText : _secondText;
    try {
        if (!_isArabic) return engine::Format(_mask, value, unitText);
        return _useHindu ? engine::Format(_mask, unitText, HinduDigits(value)) : engine::Format(_mask, unitText, value);
    } catch (const std::invalid_argument&) {
        // A mask of the package that does not take two values shows as it is rather than not at all.
        return _mask;
    }
}

}  // namespace veltrix::preparation
