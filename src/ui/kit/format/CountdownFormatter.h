#pragma once

#include <cstdint>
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

/// What a two-unit countdown showed last: its pair of units and both numbers. Formatters that pick the units by rules
/// of their own share it, so that a tick reading as the last one is told apart and the unit texts change only with
/// the units.
class TwoUnitCountdown {
public:
    enum class Period : int32_t { None = 0, Days = 1, Hours = 2, Minutes = 3 };

    /// The units' texts in the current language; the next `Take` is a change whatever it brings.
    void SetTexts(std::string day, std::string hour, std::string minute, std::string second);
    /// The next `Take` is a change whatever it brings.
    void Forget() { _lastPeriod = Period::None; }
    /// Keeps the units and numbers to show; false when they are the ones kept last.
    bool Take(Period period, int32_t first, int32_t second);
    /// Days and hours past a day, hours and minutes past an hour, else minutes and seconds: the text, empty for a
    /// negative span, or nothing while the units and both numbers stay as they were. In reading order, for
    /// `localization::ShowText`.
    std::optional<std::string> Show(TimeSpan remaining, bool isArabic, bool useHindu);

    int32_t First() const { return _first; }
    int32_t Second() const { return _second; }
    const std::string& FirstText() const { return _firstText; }
    const std::string& SecondText() const { return _secondText; }

private:
    std::string _translateDay;
    std::string _translateHour;
    std::string _translateMinute;
    std::string _translateSecond;
    Period _lastPeriod = Period::None;
    int32_t _first = 0;
    int32_t _second = 0;
    std::string _firstText;
    std::string _secondText;
};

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
