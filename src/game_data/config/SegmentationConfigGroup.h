#pragma once

#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

/// The "segmentation" group: the numbers of recently won levels at which a player's segment changes.
class SegmentationConfigGroup final : public ConfigGroupBase {
public:
    SegmentationConfigGroup();

    const std::vector<int32_t>& LevelsThresholds() const { return _parsedThresholds; }

    std::vector<ConfigParameter> Parameters() override;
    void Validate() override;
    std::string ToString() const override;

private:
    void UseDefaults();

    std::optional<std::string> _levelsThresholds;
    std::vector<int32_t> _parsedThresholds;
};

}  // namespace veltrix::game_data
