/*
 * Turns the store settings from the configuration into values the game can use. Parameters exposes
 * the raw fields by address, Validate corrects them and then builds _boostersBalance, and the
 * lookups read that built list, never _configuredBalance. The list therefore stays empty until
 * Validate has run. IsInDisabledPeriod works apart from this and remembers its first answer.
 */
#include "game_data/config/InAppsConfigGroup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "engine/base/Strings.h"

namespace veltrix::game_data {

namespace {

// Serves both as the fallback rows and as the list of known types, so a type missing here is
// rejected as unknown.
std::vector<BoosterBalanceItem> DefaultBoostersBalance() {
    return {{"Hint", 3, 900}, {"Eraser", 3, 1400}, {"MagicStick", 3, 1900}, {"Grid", 5, 250}, {"Hearts", 1, 300}};
}

const BoosterBalanceItem* FindItem(const std::vector<BoosterBalanceItem>& items, std::string_view type) {
    const auto found = std::ranges::find(items, type, &BoosterBalanceItem::type);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

// The pointer leads into _boostersBalance and dangles once Validate assigns a new list.
const BoosterBalanceItem* InAppsConfigGroup::GetBoosterBalanceItem(std::string_view type) const {
    return IsBlank(type) ? nullptr : FindItem(_boostersBalance, type);
}

// Only the first call computes; later ones ignore firstLaunchDate and changed settings until the
// cache is reset. With a limit of 24, a launch 5 hours ago gives true, while a limit of 0 gives
// false.
bool InAppsConfigGroup::IsInDisabledPeriod(DateTime firstLaunchDate) {
    if (!_cachedIsInDisabledPeriod) {
        _cachedIsInDisabledPeriod = IsInApp() && _disableInappsFirstHours >= 1 &&
                                    (DateTime::UtcNow() - firstLaunchDate).TotalHours() < _disableInappsFirstHours;
    }
    return *_cachedIsInDisabledPeriod;
}

std::vector<ConfigParameter> InAppsConfigGroup::Parameters() {
    return {
        {"noads_style", &_noAdsStyle},
        {"start_balance", &_startBalance},
        {"win_reward", &_winReward},
        {"levels_for_reward", &_levelsForReward},
        {"boosters_balance", &_configuredBalance},
        {"ab_soft_enable", &_abSoftEnable},
        {"ab_soft_ad_reward", &_abSoftAdReward},
        {"disable_inapps_first_hours", &_disableInappsFirstHours},
        {"disable_noads_promo", &_disableNoAdsPromo},
    };
}

void InAppsConfigGroup::Validate() {
    if (!IsEnumDefined(NoAdsStyle())) {
        ReportInvalidValue(fmt::format("noads_style = {} is not in range [0,2]", _noAdsStyle));
        _noAdsStyle = 0;
    }
    if (_disableInappsFirstHours < 0) {
        ReportInvalidValue(fmt::format("disable_inapps_first_hours = {} is less than 0", _disableInappsFirstHours));
        _disableInappsFirstHours = 0;
    }
    // Comes after the style check, since a style of 7 has become Off by now. When Off, the
    // configured rows are taken as they are, or none if there are none.
    _boostersBalance =
        IsInApp() ? CompleteBoostersBalance() : _configuredBalance.value_or(std::vector<BoosterBalanceItem>());
}

// Returns one row per default type, in the default order. For valid rows Hint, Hint and Foo, the
// first Hint is taken, the second is a duplicate, Foo is unknown, and the other four types keep
// their defaults.
std::vector<BoosterBalanceItem> InAppsConfigGroup::CompleteBoostersBalance() const {
    std::vector<BoosterBalanceItem> balance = DefaultBoostersBalance();
    std::vector<BoosterBalanceItem> taken;
    std::vector<std::string> issues;
    if (!_configuredBalance) issues.push_back("boosters_balance is null");
    for (size_t i = 0; _configuredBalance && i < _configuredBalance->size(); ++i) {
        const BoosterBalanceItem& item = (*_configuredBalance)[i];
        if (!item.IsValid()) {
            issues.push_back(fmt::format("boosters_balance[{}] has invalid value", i));
        } else if (!FindItem(balance, item.type)) {
            issues.push_back(fmt::format("boosters_balance[{}] has unknown type '{}'", i, item.type));
        } else if (FindItem(taken, item.type)) {
            issues.push_back(fmt::format("boosters_balance[{}] has duplicate type '{}'", i, item.type));
        } else {
            taken.push_back(item);
        }
    }
    for (BoosterBalanceItem& row : balance) {
        if (const BoosterBalanceItem* configured = FindItem(taken, row.type)) {
            row = *configured;
        } else {
            issues.push_back(fmt::format("boosters_balance type '{}' is missing, applying default", row.type));
        }
    }
    ReportIssues("boosters_balance validation issues", issues);
    return balance;
}

std::string InAppsConfigGroup::ToString() const {
    return fmt::format(
        "NoAdsStyle: {}, StartBalance: {}, WinReward: {}, LevelsForReward: {}, BoostersBalanceCount: {}, "
        "DisableInappsFirstHours: {}",
        EnumName(NoAdsStyle()), _startBalance, _winReward, _levelsForReward, _boostersBalance.size(),
        _disableInappsFirstHours);
}

}  // namespace veltrix::game_data
