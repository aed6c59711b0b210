#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/kit/format/CountdownFormatter.h"

namespace veltrix::events_ui {

/// An event's countdown in its two largest units, "2d 05h", "7h 09m", "4m 30s", with the unit letters that the event's
/// texts give. The text comes anew only when a shown number or the unit changes, so a label ticking every frame is
/// rewritten at most once a second.
class TimerFormatter final : public kit::ITimerFormatter {
public:
    using Period = kit::TwoUnitCountdown::Period;

    void Initialize(uint32_t eventType, uint32_t eventId, std::string dayKey, std::string hourKey,
                    std::string minuteKey, std::string secondKey);
    /// Reads the language and the unit texts again; run after `Initialize` and after every change of language.
    void Reset() override;
    /// Empty for a negative span; nothing while the period and both numbers stay as they were.
    std::optional<std::string> Format(TimeSpan remaining) override;

private:
    std::string Translate(const std::string& key) const;

    uint32_t _eventType = 0;
    uint32_t _eventId = 0;
    std::string _keyDay;
    std::string _keyHour;
    std::string _keyMinute;
    std::string _keySecond;
    bool _isArabic = false;
    bool _useHindu = false;
    kit::TwoUnitCountdown _shown;
};

}  // namespace veltrix::events_ui
