#pragma once

#include <span>

#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

/// A group and its property in the configuration's root object.
struct KeyedConfigGroup {
    const char* key;
    ConfigGroupBase& group;
};

/// Fills and then validates each group. Whatever does not convert is reported and leaves its field as it was.
/// Gives false, having treated the text as empty, when it is neither empty nor a JSON object.
bool ReadConfigGroups(std::string_view json, std::span<const KeyedConfigGroup> groups);

}  // namespace veltrix::game_data
