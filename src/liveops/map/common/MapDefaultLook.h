#pragma once

#include "liveops/map/common/MapLayout.h"

namespace veltrix::map {

/// The map's own art: node shapes, level looks, medals, decorations and colours, drawn in code.
class MapDefaultLook {
public:
    enum class Theme { Meadow, Winter };

    /// Kept alive by the caller for as long as the map's views live.
    static MapBuilderPooledSettings Settings(Theme theme = Theme::Meadow);
};

}  // namespace veltrix::map
