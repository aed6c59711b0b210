#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "game_data/config/UiConfigGroup.h"

namespace veltrix::game_data {

namespace detail {

void ReportMissingStatsBar(const std::string& variant, bool isTablet);
void ReportUnknownStatsBar(ProgressBarType type);

}  // namespace detail

/// The game screen's stats bars by variant and device class. A missing one is reported and the default stands in.
/// `Template` is whatever builds a bar, such as a function pointer; it tests false when missing.
template <class Template>
struct StatsBarVariantsConfig {
    struct Item {
        ProgressBarType type = ProgressBarType::None;
        Template phoneTemplate{};
        Template tabletTemplate{};
    };

    Template defaultPhoneTemplate{};
    Template defaultTabletTemplate{};
    std::vector<Item> items;
    Template movesPhoneTemplate{};
    Template movesTabletTemplate{};

    Template GetDefaultTemplate(bool isTablet) const {
        const Template& chosen = isTablet ? defaultTabletTemplate : defaultPhoneTemplate;
        if (chosen) return chosen;
        detail::ReportMissingStatsBar("default", isTablet);
        return defaultPhoneTemplate;
    }

    Template GetMovesTemplate(bool isTablet) const {
        return OrDefault(isTablet && movesTabletTemplate ? movesTabletTemplate : movesPhoneTemplate, "moves", isTablet);
    }

    Template GetTemplate(ProgressBarType type, bool isTablet) const {
        if (type == ProgressBarType::None) return GetDefaultTemplate(isTablet);
        for (const Item& item : items) {
            if (item.type != type) continue;
            return OrDefault(isTablet ? item.tabletTemplate : item.phoneTemplate, EnumName(type), isTablet);
        }
        detail::ReportUnknownStatsBar(type);
        return GetDefaultTemplate(isTablet);
    }

private:
    Template OrDefault(const Template& chosen, const std::string& variant, bool isTablet) const {
        if (chosen) return chosen;
        detail::ReportMissingStatsBar(variant, isTablet);
        return GetDefaultTemplate(isTablet);
    }
};

}  // namespace veltrix::game_data
