#pragma once

#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

enum class ArrowHeadType : int32_t { Default, Type1, Type2, Type3, Type4, Type5 };

/// The "appearance" group: how arrows and the field are drawn.
class AppearanceConfigGroup final : public ConfigGroupBase {
public:
    static constexpr float kDefaultArrowLineThickness = 4;
    static constexpr float kDefaultDensity = 100;

    float ArrowLineThickness() const { return _arrowLineThickness; }
    game_data::ArrowHeadType ArrowHeadType() const { return game_data::ArrowHeadType{_arrowHeadType}; }
    /// One cell is 100 / density board units.
    float Density() const { return _density; }

    std::vector<ConfigParameter> Parameters() override;
    void Validate() override;
    std::string ToString() const override;

private:
    float _arrowLineThickness = kDefaultArrowLineThickness;
    int32_t _arrowHeadType = 0;
    float _density = kDefaultDensity;
};

}  // namespace veltrix::game_data
