/*
 * Holds four whole-number offer settings that start at defaults, so the getters answer before any
 * configuration arrives. The getters return the fields as stored, and negative values are gone
 * only after Validate.
 */
#pragma once

#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

/// The "offers" group: how often the store promotes itself.
class OffersConfigGroup final : public ConfigGroupBase {
public:
    int32_t NoAdsIntersInterval() const { return _noAdsIntersInterval; }
    int32_t MinLevelForPromotes() const { return _minLevelForPromotes; }
    int32_t OffersFullscreenTimerMinutes() const { return _offersFullscreenTimerMinutes; }
    int32_t NoAdsPromoMaxDay() const { return _noAdsPromoMaxDay; }

    std::vector<ConfigParameter> Parameters() override;
    void Validate() override;
    std::string ToString() const override;

private:
    // Shared by the field's initial value and by Validate, so both fall back to the same day.
    static constexpr int32_t kDefaultNoAdsPromoMaxDay = 14;

    int32_t _noAdsIntersInterval = 3;
    int32_t _minLevelForPromotes = 18;
    int32_t _offersFullscreenTimerMinutes = 30;
    int32_t _noAdsPromoMaxDay = kDefaultNoAdsPromoMaxDay;
};

}  // namespace veltrix::game_data
