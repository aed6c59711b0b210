#include "ui/kit/format/CountdownFormatter.h"

#include <fmt/format.h>

#include "localization/Localized.h"
#include "localization/rtl/ArabicFixer.h"

namespace veltrix::kit {

double SecondsToNextTick(TimeSpan remaining) {
    // Just past the second, since the texts count whole seconds down; the clock may also lag the frame by a moment.
    constexpr int64_t kMargin = 2 * TimeSpan::kTicksPerMillisecond;
    const int64_t intoSecond = remaining.ticks % TimeSpan::kTicksPerSecond;
    const int64_t toTick = intoSecond > 0 ? intoSecond : intoSecond + TimeSpan::kTicksPerSecond;
    return static_cast<double>(toTick + kMargin) / TimeSpan::kTicksPerSecond;
}

void TwoUnitCountdown::SetTexts(std::string day, std::string hour, std::string minute, std::string second) {
    _lastPeriod = Period::None;
    _translateDay = std::move(day);
    _translateHour = std::move(hour);
    _translateMinute = std::move(minute);
    _translateSecond = std::move(second);
}

bool TwoUnitCountdown::Take(Period period, int32_t first, int32_t second) {
    if (period == _lastPeriod && first == _first && second == _second) return false;
    _first = first;
    _second = second;
    if (period == _lastPeriod) return true;
    _lastPeriod = period;
    switch (period) {
        case Period::Days: _firstText = _translateDay, _secondText = _translateHour; break;
        case Period::Hours: _firstText = _translateHour, _secondText = _translateMinute; break;
        default: _firstText = _translateMinute, _secondText = _translateSecond; break;
    }
    return true;
}

std::optional<std::string> TwoUnitCountdown::Show(TimeSpan remaining, bool isArabic, bool useHindu) {
    if (remaining.TotalMinutes() < 0) {
        // The label goes blank; whatever comes next must show again.
        Forget();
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
    if (!Take(period, first, second)) return std::nullopt;
    if (!isArabic) return fmt::format("{}{} {:02}{}", _first, _firstText, _second, _secondText);
    // Arabic reads the larger unit first too; laid right to left it shows the smaller unit at the left.
    const auto digits = [useHindu](std::string number) {
        return useHindu ? localization::ArabicFixer::Fix(number, false, true, false) : number;
    };
    return fmt::format("{}{} {}{}", digits(fmt::format("{}", _first)), _firstText,
                       digits(fmt::format("{:02}", _second)), _secondText);
}

std::optional<std::string> CountdownFormatter::Format(TimeSpan remaining) {
    const std::string text = ToText(remaining);
    return std::exchange(_last, text) == text ? std::nullopt : _last;
}

std::string CountdownFormatter::ToText(TimeSpan remaining) const {
    // Western digits in every language: the game's strings never ask for Eastern Arabic ones.
    const auto write = [](int first, const std::string& firstKey, int second, const std::string& secondKey) {
        return fmt::format("{}{} {:02}{}", first, localization::Localize(firstKey), second,
                           localization::Localize(secondKey));
    };
    if (remaining < TimeSpan()) return {};
    // The units go by the span's own days and hours, not by its total minutes passing 1440 or 60: a whole day or hour
    // then reads in the larger unit ("1d 00h", "1h 00m"), never as a zero of the smaller one.
    if (remaining.Days() > 0) return write(remaining.Days(), _keys.day, remaining.Hours(), _keys.hour);
    if (remaining.Hours() > 0) return write(remaining.Hours(), _keys.hour, remaining.Minutes(), _keys.minute);
    return write(remaining.Minutes(), _keys.minute, remaining.Seconds(), _keys.second);
}

}  // namespace veltrix::kit
