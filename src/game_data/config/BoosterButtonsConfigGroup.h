/*
 * Holds one number from the configuration and offers it as a booster type.
 */
#pragma once

#include "game_data/config/ConfigGroupBase.h"
#include "game_data/inventory/BoosterType.h"

namespace veltrix::game_data {

/// The "booster_buttons" group: which boosters the game screen offers.
class BoosterButtonsConfigGroup final : public ConfigGroupBase {
public:
    game_data::Booster2Type Booster2Type() const { return game_data::Booster2Type{_booster2Type}; }
    // Any type but the default counts as custom, so a value that Validate resets no longer does.
    bool IsCustomComposition() const { return Booster2Type() != game_data::Booster2Type::Default; }

    std::vector<ConfigParameter> Parameters() override;
    void Validate() override;
    std::string ToString() const override;

private:
    int32_t _booster2Type = 0;
};

}  // namespace veltrix::game_data
