#pragma once

namespace veltrix::game_services {

class OrientationUtils {
public:
    /// A phone stays upright. A tablet turns freely with `autoRotate`, and otherwise stays as it is held now.
    static void CalculateOrientation(bool autoRotate);
};

}  // namespace veltrix::game_services
