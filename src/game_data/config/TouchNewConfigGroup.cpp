/*
 * Binds the touch settings and replaces unusable ones. Validate checks each field on its own, so
 * one bad value is reported and reset without touching the others.
 */
#include "game_data/config/TouchNewConfigGroup.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"

namespace veltrix::game_data {

std::vector<ConfigParameter> TouchNewConfigGroup::Parameters() {
    return {{"type", &_type}, {"detection_radius", &_detectionRadius}, {"zoom_detection_scale", &_zoomDetectionScale}};
}

void TouchNewConfigGroup::Validate() {
    // A type of 7 becomes 3, All, rather than 0, Default.
    if (!IsEnumDefined(Type())) {
        ReportInvalidValue(fmt::format("type = {} is not in range [0,4]", _type));
        _type = kDefaultType;
    }
    // Zero passes; a negative radius goes back to 1.4.
    if (_detectionRadius < 0) {
        ReportInvalidValue(fmt::format("detection_radius = {} is less than 0", _detectionRadius));
        _detectionRadius = kDefaultDetectionRadius;
    }
    if (_zoomDetectionScale < 0) {
        ReportInvalidValue(fmt::format("zoom_detection_scale = {} is less than 0", _zoomDetectionScale));
        _zoomDetectionScale = kDefaultZoomDetectionScale;
    }
}

std::string TouchNewConfigGroup::ToString() const {
    return fmt::format("Type: {}, DetectionRadius: {}, ZoomDetectionScale: {}", EnumName(Type()), _detectionRadius,
                       _zoomDetectionScale);
}

}  // namespace veltrix::game_data
