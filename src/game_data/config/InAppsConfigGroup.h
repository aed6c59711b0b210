#pragma once

#include "engine/base/DateTime.h"
#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

enum class InAppsType : int32_t { Off, Default, NoAdsBundle };

/// The "inapps" group: whether there are coins and a store, and what things cost.
class InAppsConfigGroup final : public ConfigGroupBase {
public:
    InAppsType NoAdsStyle() const { return InAppsType{_noAdsStyle}; }
    bool IsInApp() const { return NoAdsStyle() != InAppsType::Off; }
    /// False during the first hours after the install, even when `IsInApp`.
    bool IsInAppFeaturesActive() const { return IsInApp() && _isFeaturesActive; }
    void SetFeaturesActive(bool isActive) { _isFeaturesActive = isActive; }
    /// The variant in which every won level pays.
    bool IsAbSoftEnable() const { return IsInAppFeaturesActive() && _abSoftEnable != 0; }

    int32_t AbSoftAdReward() const { return _abSoftAdReward; }
    int32_t StartBalance() const { return _startBalance; }
    int32_t WinReward() const { return _winReward; }
    int32_t LevelsForReward() const { return _levelsForReward; }
    int32_t DisableInappsFirstHours() const { return _disableInappsFirstHours; }
    bool DisableNoAdsPromo() const { return _disableNoAdsPromo > 0; }

    const std::vector<BoosterBalanceItem>& BoostersBalance() const { return _boostersBalance; }
    /// By "Hint", "Eraser", "MagicStick", "Grid" or "Hearts"; null when there is none.
    const BoosterBalanceItem* GetBoosterBalanceItem(std::string_view type) const;

    /// The answer is kept until `ResetDisabledPeriodCache`, so the features never appear in the middle of a level.
    bool IsInDisabledPeriod(DateTime firstLaunchDate);
    void ResetDisabledPeriodCache() { _cachedIsInDisabledPeriod.reset(); }

    std::vector<ConfigParameter> Parameters() override;
    void Validate() override;
    std::string ToString() const override;

private:
    std::vector<BoosterBalanceItem> CompleteBoostersBalance() const;

    int32_t _noAdsStyle = 0;
    int32_t _startBalance = 400;
    int32_t _winReward = 5;
    int32_t _levelsForReward = 10;
    std::optional<std::vector<BoosterBalanceItem>> _configuredBalance;
    int32_t _abSoftEnable = 0;
    int32_t _abSoftAdReward = 100;
    int32_t _disableInappsFirstHours = 0;
    int32_t _disableNoAdsPromo = 0;

    std::vector<BoosterBalanceItem> _boostersBalance;
    bool _isFeaturesActive = true;
    std::optional<bool> _cachedIsInDisabledPeriod;
};

}  // namespace veltrix::game_data
