#include "screens/win/rate_us/rules/RateUsConfig.h"

#include <algorithm>
#include <limits>

#include "engine/base/Strings.h"
#include "platform/config/IConfigController.h"
#include "screens/win/rate_us/RateUsConstants.h"

namespace veltrix::screens {

using namespace rate_us;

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

    const int32_t enabled = remote.GetConfigValue(kIsEnabled, kAbsent);
    if (enabled != kAbsent) config.isEnabled = enabled > 0;
    config.impressions = ParseThresholds(remote.GetConfigValue(kImpressions, ""), impressions);
    std::ranges::sort(config.impressions);
    read(kInterval, config.interval);
    read(kPrevLevelCounted, config.prevLevelCounted);
    read(kActualLevelError, config.actualLevelError);
    read(kPrevLevelError, config.prevLevelError);
    read(kDaysAfterRate, config.daysAfterRate);
    read(kDaysAfterCrash, config.daysAfterCrash);
    read(kDaysAfterAnr, config.daysAfterAnr);
    read(kCustomUi, config.mode);
    read(kNoButtonMode, config.noButtonMode);

    // Below 0 the counter has too few slots for the rules to run; a huge value would allocate and store a slot for
    // each level and run the device out of memory. Either keeps the asset's value.
    if (config.prevLevelCounted < 0 || config.prevLevelCounted > kMaxPrevLevelCounted) {
        config.prevLevelCounted = prevLevelCounted;
    }
    return config;
}

}  // namespace veltrix::screens
