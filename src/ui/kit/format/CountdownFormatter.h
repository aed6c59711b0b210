#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"

namespace veltrix::kit {

class ITimerFormatter {
public:
    virtual ~ITimerFormatter() = default;

    /// The text for the time left, or nothing while it would read as it did last time.
    virtual std::optional<std::string> Format(TimeSpan remaining) = 0;
    /// Makes the next `Format` give a text, as after a change of language.
    virtual void Reset() = 0;
};

/// Seconds until a countdown that has `remaining` left comes to its next whole second, where its text can change.
/// Ticking there, rather than a second after the last tick, shows each second on time and lets the countdowns on a
/// screen tick together.
double SecondsToNextTick(TimeSpan remaining);

/// The string keys of a countdown's units.
struct CountdownKeys {
    std::string day = "um_timer_d";
    std::string hour = "um_timer_h";
    std::string minute = "um_timer_m";
    std::string second = "um_timer_s";
};

/// The two largest units: "2d 05h", "1h 00m", "59m 58s"; a negative span is an empty text. The text is in reading
/// order, for `localization::ShowText`.
class CountdownFormatter : public ITimerFormatter {
public:
    explicit CountdownFormatter(CountdownKeys keys = {}) : _keys(std::move(keys)) {}

    std::optional<std::string> Format(TimeSpan remaining) override;
    void Reset() override { _last.reset(); }

    std::string ToText(TimeSpan remaining) const;

private:
    CountdownKeys _keys;
    std::optional<std::string> _last;
};

}  // namespace veltrix::kit
