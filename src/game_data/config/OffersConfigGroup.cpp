/*
 * Binds the offer settings, repairs negative ones and prints them. Validate treats them in two
 * ways: three are raised to 0 without a report, while the last is reported and gets its default.
 */
#include "game_data/config/OffersConfigGroup.h"

#include <algorithm>

#include <fmt/format.h>

namespace veltrix::game_data {

std::vector<ConfigParameter> OffersConfigGroup::Parameters() {
    return {
        {"noads_inters_interval", &_noAdsIntersInterval},
        {"min_level_for_promotes", &_minLevelForPromotes},
        {"offers_fullscreen_timer_minutes", &_offersFullscreenTimerMinutes},
        {"noads_promo_max_day", &_noAdsPromoMaxDay},
    };
}

void OffersConfigGroup::Validate() {
    _noAdsIntersInterval = std::max(_noAdsIntersInterval, 0);
    _minLevelForPromotes = std::max(_minLevelForPromotes, 0);
    _offersFullscreenTimerMinutes = std::max(_offersFullscreenTimerMinutes, 0);
    // Zero is kept, while -1 is reported and becomes 14, the default, not 0 as for the fields
    // above.
    if (_noAdsPromoMaxDay < 0) {
        ReportInvalidValue(fmt::format("noads_promo_max_day = {} is less than 0", _noAdsPromoMaxDay));
        _noAdsPromoMaxDay = kDefaultNoAdsPromoMaxDay;
    }
}

std::string OffersConfigGroup::ToString() const {
    return fmt::format(
        "NoadsIntersInterval: {}, MinLevelForPromotes: {}, OffersFullscreenTimerMinutes: {}, NoAdsPromoMaxDay: {}",
        _noAdsIntersInterval, _minLevelForPromotes, _offersFullscreenTimerMinutes, _noAdsPromoMaxDay);
}

}  // namespace veltrix::game_data
