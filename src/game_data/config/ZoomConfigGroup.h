/*
 * Keeps one integer switch, on by default.
 */
#pragma once

#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

/// The "zoom" group.
class ZoomConfigGroup final : public ConfigGroupBase {
public:
    // Any number but 1 reads as off, so values above 1 count only once Validate has clamped them.
    bool FullZoomOutEnabled() const { return _fullzoomEnable == 1; }

    std::vector<ConfigParameter> Parameters() override;
    void Validate() override;
    std::string ToString() const override;

private:
    int32_t _fullzoomEnable = 1;
};

}  // namespace veltrix::game_data
