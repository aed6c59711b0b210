#include "ui/kit/format/CountdownFormatter.h"

#include <fmt/format.h>

#include "localization/Localized.h"

namespace veltrix::kit {

double SecondsToNextTick(TimeSpan remaining) {
    // Just past the second, since the texts count whole seconds down; the clock may also lag the frame by a moment.
    constexpr int64_t kMargin = 2 * TimeSpan::kTicksPerMillisecond;
    const int64_t intoSecond = remaining.ticks % TimeSpan::kTicksPerSecond;
    const int64_t toTick = intoSecond > 0 ? intoSecond : intoSecond + TimeSpan::kTicksPerSecond;
    return static_cast<double>(toTick + kMargin) / TimeSpan::kTicksPerSecond;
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
