/*
 * Works out the extra moves for each difficulty. Parameters exposes the optional configured
 * values, Validate lays the usable ones over the defaults, and GetExtraMoves reads only that
 * merged result. Until Validate runs, the initial defaults for Hearts apply.
 */
#include "game_data/config/MovesConfigGroup.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/Enum.h"

namespace veltrix::game_data {

namespace {

// The order sets the index: hard is 2 in both move arrays and in GetExtraMoves.
constexpr std::array<const char*, MovesConfigGroup::kDifficultyCount> kDifficultyKeys = {"basic", "normal", "hard",
                                                                                         "expert", "master"};

}  // namespace

MovesConfigGroup::ExtraMoves MovesConfigGroup::GetDefaults(MovesType type) {
    return type == MovesType::V2 ? ExtraMoves{3, 3, 5, 5, 5} : ExtraMoves{3, 3, 3, 3, 3};
}

std::optional<int32_t> MovesConfigGroup::GetExtraMoves(int difficultyIndex) const {
    if (difficultyIndex < 0 || difficultyIndex >= kDifficultyCount) return std::nullopt;
    return _appliedExtraMoves[difficultyIndex];
}

std::vector<ConfigParameter> MovesConfigGroup::Parameters() {
    std::vector<ConfigParameter> parameters = {{"type", &_type}};
    for (int i = 0; i < kDifficultyCount; ++i) parameters.push_back({kDifficultyKeys[i], &_configuredExtraMoves[i]});
    return parameters;
}

void MovesConfigGroup::Validate() {
    std::vector<std::string> issues;
    // Checked before _type is overwritten below, so the report names the received value.
    if (!IsEnumDefined(Type())) issues.push_back(fmt::format("type = {} is not a valid MovesType", _type));
    // Moves levels are not released, whatever the server says.
    _type = static_cast<int32_t>(MovesType::Hearts);

    // Starting afresh drops overrides from an earlier run. With hard = 4 and master = -1 the
    // result is 3, 3, 4, 3, 3 and one issue.
    _appliedExtraMoves = GetDefaults(Type());
    for (int i = 0; i < kDifficultyCount; ++i) {
        const std::optional<int32_t> configured = _configuredExtraMoves[i];
        if (!configured) continue;
        if (*configured >= 0) {
            _appliedExtraMoves[i] = *configured;
        } else {
            issues.push_back(fmt::format("{} = {} is less than 0", kDifficultyKeys[i], *configured));
        }
    }
    ReportIssues("validation issues", issues);
}

std::string MovesConfigGroup::ToString() const {
    return fmt::format("Type: {}, Extra moves: [{}]", EnumName(Type()), fmt::join(_appliedExtraMoves, ", "));
}

}  // namespace veltrix::game_data
