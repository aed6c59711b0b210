#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/kit/format/CountdownFormatter.h"

namespace veltrix::preparation {

/// A countdown in its largest unit only, "5 h", "12 m", "40 s", from a mask of (value, unit) that the event's texts
/// give. The text changes only with the unit or the value, so a label rewrites it once a unit, not every second.
class EventPreparationTimerFormatter final : public kit::ITimerFormatter {
public:
    explicit EventPreparationTimerFormatter(std::string mask) : _mask(std::move(mask)) {}

    /// The day key is taken for the common shape of timer set-ups and never shown: a span of days reads in hours.
    void Initialize(uint32_t eventTypeId, uint32_t eventId, const std::string& dayKey, const std::string& hourKey,
                    const std::string& minuteKey, const std::string& secondKey);
    /// Reads the language again and forgets the last text.
    void Reset() override;
    /// Empty for a negative span; nothing while the unit and its value stay as they were.
    std::optional<std::string> Format(TimeSpan remaining) override;

private:
    enum class Unit : uint8_t { Hour, Minute, Second };

    std::string Translate(const std::string& key) const;

    std::string _mask;
    uint32_t _eventTypeId = 0;
    uint32_t _eventId = 0;
    std::string _hourKey;
    std::string _minuteKey;
    std::string _secondKey;
    std::string _hourText;
    std::string _minuteText;
    std::string _secondText;
    std::optional<std::pair<Unit, int64_t>> _last;
    bool _isArabic = false;
    bool _useHindu = false;
};

}  // namespace veltrix::preparation
