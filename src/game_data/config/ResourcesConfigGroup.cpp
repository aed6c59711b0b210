/*
 * Binds two optional names, tidies them, and derives a hash and a text from them.
 */
#include "game_data/config/ResourcesConfigGroup.h"

#include <functional>

#include <fmt/format.h>

namespace veltrix::game_data {

// A missing name counts as 0, so two missing names give 31 * (17 * 31) = 16337. std::hash may
// differ between runs of the program, so the result is no key for stored data.
int32_t ResourcesConfigGroup::GetHashCode() const {
    const auto hash = [](const std::optional<std::string>& name) { return name ? std::hash<std::string>()(*name) : 0; };
    return static_cast<int32_t>(31 * (17 * 31 + hash(_sequenceName)) + hash(_levelsName));
}

std::vector<ConfigParameter> ResourcesConfigGroup::Parameters() {
    return {{"sequence_name", &_sequenceName}, {"levels_name", &_levelsName}};
}

void ResourcesConfigGroup::Validate() {
    if (_sequenceName == "") _sequenceName.reset();
    if (_levelsName == "") _levelsName.reset();
}

std::string ResourcesConfigGroup::ToString() const {
    return fmt::format("Resources: SequenceName:{}, LevelsName:{}", _sequenceName.value_or("null"),
                       _levelsName.value_or("null"));
}

}  // namespace veltrix::game_data
