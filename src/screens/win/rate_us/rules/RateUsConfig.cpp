#include "screens/win/rate_us/rules/RateUsConfig.h"

#include <algorithm>
#include <limits>

#include "engine/base/Strings.h"
#include "platform/config/IConfigController.h"

namespace veltrix::screens {

namespace {

constexpr int32_t kAbsent = std::numeric_limits<int32_t>::min();

std::vector<int32_t> ParseThresholds(const std::string& text, const std::vector<int32_t>& fallback) {
    if (text.empty()) return fallback;
    std::vector<int32_t> thresholds;
    for (const std::string& part : Split(text, ',')) {
        const std::optional<int32_t> number = ParseInt(Trim(part));
        if (!number) return fallback;
        thresholds.push_back(*number);
    }
    return thresholds;
}

}  // namespace

RateUsConfig RateUsConfig::WithRemoteValues(const platform::IConfigController& remote) const {
    RateUsConfig config = *this;
    const auto read = [&remote]<class T>(std::string_view key, T& field) {
        field = static_cast<T>(remote.GetConfigValue(key, static_cast<int32_t>(field)));
    };

    const int32_t enabled = remote.GetConfigValue("rate_us_enabled", kAbsent);
    if (enabled != kAbsent) config.isEnabled = enabled > 0;
    config.impressions = ParseThresholds(remote.GetConfigValue("rate_us_impression", ""), impressions);
    std::ranges::sort(config.impressions);
    read("rate_us_interval", config.interval);
    read("rate_us_prev_level_counted", config.prevLevelCounted);
    read("rate_us_actual_level_error", config.actualLevelError);
    read("rate_us_prev_level_error", config.prevLevelError);
    read("rate_us_days_after_rate", config.daysAfterRate);
    read("rate_us_days_after_crash", config.daysAfterCrash);
    read("rate_us_days_after_anr", config.daysAfterAnr);
    read("rate_us_custom_ui", config.mode);
    read("rate_us_no_button_mode", config.noButtonMode);

    // Below 0 the counter has too few slots for the rules to run; a huge value would allocate and store a slot for
    // each level and run the device out of memory. Either keeps the asset's value.
    if (config.prevLevelCounted < 0 || config.prevLevelCounted > kMaxPrevLevelCounted) {
        config.prevLevelCounted = prevLevelCounted;
    }
    return config;
}

}  // namespace veltrix::screens
