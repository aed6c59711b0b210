#pragma once

#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

/// The "resources" group: the level sequence and the level pack to use instead of the built-in ones.
class ResourcesConfigGroup final : public ConfigGroupBase {
public:
    const std::optional<std::string>& SequenceName() const { return _sequenceName; }
    const std::optional<std::string>& LevelsName() const { return _levelsName; }

    /// Equal for groups with equal names.
    int32_t GetHashCode() const;

    std::vector<ConfigParameter> Parameters() override;
    void Validate() override;
    std::string ToString() const override;

private:
    std::optional<std::string> _sequenceName;
    std::optional<std::string> _levelsName;
};

}  // namespace veltrix::game_data
