#pragma once

#include <optional>

#include "core/json/JsonProvider.h"
#include "game_data/store/StoreFrontConfig.h"

namespace veltrix::screens {

/// The player's group in one A/B test.
struct StoreFrontAbGroupData {
    std::string name;
    std::string group;
};

/// What the catalogue is asked for with.
struct StoreFrontAbGroupsData {
    std::string appVersion;
    std::vector<StoreFrontAbGroupData> ab;
};

std::string WriteStoreFrontRequest(const core::IJsonProvider& json, const StoreFrontAbGroupsData& request);

/// Nothing for the text "null". A member that is missing or null is empty; one of the wrong type throws, as does text
/// that is not JSON.
std::optional<game_data::StoreFrontConfig> ParseStoreFrontConfig(const core::IJsonProvider& json,
                                                                 std::string_view text);

}  // namespace veltrix::screens
