/*
 * Holds the touch settings, which start at their defaults and are handed out as stored. The type
 * is kept as a plain integer, so it can hold a number outside the enum until Validate has replaced
 * it.
 */
#pragma once

#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

enum class TouchNewType : int32_t { Default, Detection, Zoom, All, DeadDots };

/// The "touch_new" group: how forgiving the board is about where a tap lands.
class TouchNewConfigGroup final : public ConfigGroupBase {
public:
    TouchNewType Type() const { return TouchNewType{_type}; }
    float DetectionRadius() const { return _detectionRadius; }
    float ZoomDetectionScale() const { return _zoomDetectionScale; }

    std::vector<ConfigParameter> Parameters() override;
    void Validate() override;
    std::string ToString() const override;

private:
    // The fallback is All, 3, not the enumerator called Default, which is 0.
    static constexpr int32_t kDefaultType = static_cast<int32_t>(TouchNewType::All);
    static constexpr float kDefaultDetectionRadius = 1.4f;
    static constexpr float kDefaultZoomDetectionScale = 1.4f;

    int32_t _type = kDefaultType;
    float _detectionRadius = kDefaultDetectionRadius;
    float _zoomDetectionScale = kDefaultZoomDetectionScale;
};

}  // namespace veltrix::game_data
