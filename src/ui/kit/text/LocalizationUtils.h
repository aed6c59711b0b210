#pragma once

#include <string>

#include "engine/base/Namespace.h"

namespace veltrix::kit {

struct LocalizationUtils {
    static constexpr const char* kLevelTitleKey = "game_screen_level_nr";

    /// In visual order, for a plain `SetText`. `ShowLocalized(label, kLevelTitleKey, id)` also follows the language.
    static std::string FormatLevelTitleWithId(const std::string& levelId);
    /// "0:59", "1:00:00", "1d 1h", "1M 0d".
    static std::string FormatTime_NoAlloc(int totalSeconds);
};

struct StringUtils {
    static constexpr std::string_view kStoreFrontPrefix = "skeinway_storefront_";

    static std::string RemoveStoreFrontPrefix(std::string_view productId);
};

}  // namespace veltrix::kit
